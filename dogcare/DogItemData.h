#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Sprite.h"

// One basin or kennel of the dog-care scene: the object (shown at scale 1, hidden at scale 0)
// and its picture on the choice button.
struct DogItemData {
    engine::Handle<engine::Transform> dogItemObject;
    std::shared_ptr<const engine::Sprite> dogItemSprite;
};
