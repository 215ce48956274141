#pragma once

#include <string_view>

#include "content/scenes/games/MiniGameScenes.h"

// The charity auction in its chapter, from data/games/charity_auction.json: the heroine, the
// rival and the guests with their bidding animators, the room's camera with its blend and the
// three close-up cameras (the guests' one a rig placed at a guest), the bidding panel with its
// three options, the host's caption panel, a caption naming the view, and the closing timeline;
// the chapter's opening timeline starts the auction.
bool BuildCharityAuctionScene(const MiniGameSite& site);
// The configuration as the scene reads it from its file, from a text that `origin` names;
// false, logged, when the scene could not use it.
bool CharityAuctionConfigReads(std::string_view json, std::string_view origin);
