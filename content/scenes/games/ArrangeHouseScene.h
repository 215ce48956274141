#pragma once

#include "content/scenes/games/MiniGameScenes.h"

// House tidying in its chapter, from data/games/arrange_house.json: the room's three areas with
// their cameras, items and panel icons, the finale items, the item panel and tap hint, the
// effects, the sounds, the skip button and the closing timeline; the chapter's opening timeline
// starts the first area.
bool BuildArrangeHouseScene(const MiniGameSite& site);
