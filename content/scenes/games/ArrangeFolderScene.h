#pragma once

#include <string_view>

#include "content/scenes/games/MiniGameScenes.h"

// Folder sorting in its chapter, from data/games/arrange_folder.json: the desk, four stacks
// and four folder templates on their layers, the camera above, the skip button, the click
// sound and the closing timeline; the chapter's opening timeline starts the game.
bool BuildArrangeFolderScene(const MiniGameSite& site);
// The configuration as the scene reads it from its file, from a text that `origin` names;
// false, logged, when the scene could not use it.
bool ArrangeFolderConfigReads(std::string_view json, std::string_view origin);
