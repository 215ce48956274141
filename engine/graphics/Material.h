#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Texture2D.h"
#include "engine/math/Color.h"

namespace engine {

// The surface settings a renderer draws with: named colour and texture properties ("_color",
// "_MainTex"). A material is shared by value semantics only through Renderer::material(), which
// gives each renderer its own copy to change.
class Material {
public:
    Material() = default;
    explicit Material(std::string name) : name(std::move(name)) {}

    std::string name;

    // Sets the property, adding it when the material has none of that name.
    void SetColor(std::string_view property, Color color);
    // White when the material has no such colour.
    Color GetColor(std::string_view property) const;
    bool HasColor(std::string_view property) const;

    void SetTexture(std::string_view property, std::shared_ptr<const Texture2D> texture);
    // Null when the material has no such texture.
    std::shared_ptr<const Texture2D> GetTexture(std::string_view property) const;

private:
    struct ColorProperty {
        std::string name;
        Color value;
    };
    struct TextureProperty {
        std::string name;
        std::shared_ptr<const Texture2D> value;
    };

    std::vector<ColorProperty> colors_;
    std::vector<TextureProperty> textures_;
};

}  // namespace engine
