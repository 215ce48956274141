#pragma once

#include <string_view>

#include "content/scenes/games/MiniGameScenes.h"

// House tidying in its chapter, from data/games/arrange_house.json: the room's three areas with
// their cameras, items and panel icons, the finale items, the item panel and tap hint, the
// effects, the sounds, the skip button and the closing timeline; the chapter's opening timeline
// starts the first area.
bool BuildArrangeHouseScene(const MiniGameSite& site);
// The configuration as the scene reads it from its file, from a text that `origin` names;
// false, logged, when the scene could not use it.
bool ArrangeHouseConfigReads(std::string_view json, std::string_view origin);
