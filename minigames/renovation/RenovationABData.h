#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/graphics/Sprite.h"

// One design of a renovation goods: its thumbnail on the choice button, the object in the house
// that shows it, and whether it is locked behind a rewarded advertisement or a cloth ticket.
struct RenovationABData {
    std::shared_ptr<const engine::Sprite> sprite;
    engine::Handle<engine::GameObject> prefabs;
    bool isAD = false;
};
