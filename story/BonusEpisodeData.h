#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Sprite.h"

// One authored bonus episode.
struct BonusEpisodeData {
    // The scene loaded for the episode, its title in the list and the key of its unlock entry.
    std::string sceneName;
    std::shared_ptr<const engine::Sprite> episodeSprite;
    // Crowns needed to unlock it.
    int crownCount = 0;
};
