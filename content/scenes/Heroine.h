#pragma once

#include <map>
#include <memory>
#include <string>

#include "wardrobe/PlayerReloadingScript.h"

namespace engine {
class Transform;
}

// The heroine as a dressed 3D character under `parent`: an outfit object per catalogue outfit,
// a hair object per hairstyle (its skinned mesh on a child), a necklace object per necklace, each
// named as the catalogue names them, two body variants, a head carrying the makeup mesh and the
// face object on it. The outfits that need a body variant are named in `bodies` (by default the
// sample heroine's); every other one needs none.
PlayerReloadingScript* BuildHeroine(engine::Transform* parent,
                                    std::shared_ptr<const PlayerReloadingData> catalogue);
PlayerReloadingScript* BuildHeroine(
    engine::Transform* parent, std::shared_ptr<const PlayerReloadingData> catalogue,
    const std::map<std::string, PlayerReloadingScript::OutfitBody>& bodies);
