#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/Statics.h"

namespace engine {

namespace {
std::array<std::string, LayerMask::kLayerCount> gNames;

void BuiltIn() {
    gNames = {};
    gNames[0] = "Default";
    gNames[1] = "TransparentFX";
    gNames[2] = "Ignore Raycast";
    gNames[4] = "Water";
    gNames[5] = "UI";
}

const bool kRegistered = (BuiltIn(), Statics::OnReset(BuiltIn));
}  // namespace

void LayerMask::Name(int layer, std::string name) {
    if (layer >= 0 && layer < kLayerCount) gNames[static_cast<std::size_t>(layer)] = std::move(name);
}

std::string_view LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return gNames[static_cast<std::size_t>(layer)];
}

int LayerMask::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (gNames[static_cast<std::size_t>(layer)] == name) return layer;
    }
    return -1;
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) mask |= Of(NameToLayer(name));
    return mask;
}

}  // namespace engine
