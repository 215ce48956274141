/*
 * Holds one table of layer names for the whole process, without a lock, and searches it in both
 * directions. Out-of-range layers and unknown names are ignored or give an empty result, not an
 * error.
 */
#include "engine/physics/LayerMask.h"

#include <array>


namespace engine {

namespace {
std::array<std::string, LayerMask::kLayerCount> BuiltIn() {
    std::array<std::string, LayerMask::kLayerCount> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, LayerMask::kLayerCount> gNames = BuiltIn();
}  // namespace

void LayerMask::ResetStatics() {
    gNames = BuiltIn();
}

void LayerMask::Name(int layer, std::string name) {
    if (layer >= 0 && layer < kLayerCount) gNames[static_cast<std::size_t>(layer)] = std::move(name);
}

std::string_view LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    // The view points into the table, so renaming the layer or resetting the names can invalidate
    // it.
    return gNames[static_cast<std::size_t>(layer)];
}

int LayerMask::NameToLayer(std::string_view name) {
    // Without this an empty name would match the first unnamed layer.
    if (name.empty()) return -1;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        // If two layers share a name, the lower one wins.
        if (gNames[static_cast<std::size_t>(layer)] == name) return layer;
    }
    return -1;
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    // An unknown name gives -1, which Of turns into 0. "Water" and "UI" give 16 | 32 = 48.
    for (std::string_view name : names) mask |= Of(NameToLayer(name));
    return mask;
}

}  // namespace engine
