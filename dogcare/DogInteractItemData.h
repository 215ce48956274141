#pragma once

#include <memory>

#include "dogcare/DogInteractType.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/core/Object.h"
#include "engine/graphics/Sprite.h"

// One interaction with the dog. The name of its timeline's object is its key in the save data
// and in analytics, so two entries sharing that name share one unlock.
struct DogInteractItemData {
    DogInteractType dogInteractType = DogInteractType::Free;
    engine::Handle<engine::PlayableDirector> _timeline;
    std::shared_ptr<const engine::Sprite> sprite;
    int gemCount = 0;
};
