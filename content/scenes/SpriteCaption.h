#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Captions a picture with its sprite's name, for list entries whose picture the game sets: the
// scenes draw nothing, so the name is how a player tells the entries apart.
class SpriteCaption : public engine::Component {
public:
    engine::Handle<engine::Image> picture;
    engine::Handle<engine::Text> label;

protected:
    void LateUpdate() override;

private:
    std::shared_ptr<const engine::Sprite> shown_;
};
