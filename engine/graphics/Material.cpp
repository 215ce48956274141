#include "engine/graphics/Material.h"

#include <algorithm>

namespace engine {

namespace {
template <class List>
auto Find(List& list, std::string_view property) {
    return std::find_if(list.begin(), list.end(),
                        [property](const auto& entry) { return entry.name == property; });
}
}  // namespace

void Material::SetColor(std::string_view property, Color color) {
    if (auto it = Find(colors_, property); it != colors_.end()) {
        it->value = color;
    } else {
        colors_.push_back({std::string(property), color});
    }
}

Color Material::GetColor(std::string_view property) const {
    auto it = Find(colors_, property);
    return it != colors_.end() ? it->value : Color::White();
}

bool Material::HasColor(std::string_view property) const {
    return Find(colors_, property) != colors_.end();
}

void Material::SetTexture(std::string_view property, std::shared_ptr<const Texture2D> texture) {
    if (auto it = Find(textures_, property); it != textures_.end()) {
        it->value = std::move(texture);
    } else {
        textures_.push_back({std::string(property), std::move(texture)});
    }
}

std::shared_ptr<const Texture2D> Material::GetTexture(std::string_view property) const {
    auto it = Find(textures_, property);
    return it != textures_.end() ? it->value : nullptr;
}

}  // namespace engine
