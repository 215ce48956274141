#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"

// Names the colour a world sprite is tinted, "Line: green", from a palette of named colours:
// the scenes draw nothing, so the name is how a player sees the colour change. A colour outside
// the palette (or none yet) shows no caption.
class TintCaption : public engine::Component {
public:
    std::string prefix;
    std::vector<std::pair<engine::Color, std::string>> palette;
    engine::Handle<engine::SpriteRenderer> sprite;
    engine::Handle<engine::Text> label;

protected:
    void LateUpdate() override;

private:
    const std::string* shown_ = nullptr;
};
