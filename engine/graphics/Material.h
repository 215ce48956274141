#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/Texture2D.h"
#include "engine/math/Color.h"

namespace engine {

// What a renderer draws with: named colour and texture properties ("_Color", "_TintColor",
// "_MainTex"). Renderers share a material until one asks for its own instance.
class Material {
public:
    explicit Material(std::string name = "Material") : name(std::move(name)) {}

    std::string name;

    bool HasColor(std::string_view property) const;
    // White when the material has no such colour.
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color color);
    std::shared_ptr<const Texture2D> GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<const Texture2D> texture);

private:
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, std::shared_ptr<const Texture2D>, std::less<>> textures_;
};

}  // namespace engine
