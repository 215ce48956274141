/*
 * Keeps colours and textures in two separate maps, so one property name can hold both. Reads
 * search with the string_view itself through std::less<>; a std::string key is built only when
 * SetColor adds a name and on each SetTexture.
 */
#include "engine/graphics/Material.h"

namespace engine {

bool Material::HasColor(std::string_view property) const {
    return colors_.find(property) != colors_.end();
}

Color Material::GetColor(std::string_view property) const {
    auto it = colors_.find(property);
    return it != colors_.end() ? it->second : Color::White();
}

void Material::SetColor(std::string_view property, Color color) {
    auto it = colors_.find(property);
    if (it != colors_.end())
        it->second = color;
    else
        colors_.emplace(std::string(property), color);
}

std::shared_ptr<const Texture2D> Material::GetTexture(std::string_view property) const {
    auto it = textures_.find(property);
    // A property never set and one set to a null texture look the same here.
    return it != textures_.end() ? it->second : nullptr;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<const Texture2D> texture) {
    textures_.insert_or_assign(std::string(property), std::move(texture));
}

}  // namespace engine
