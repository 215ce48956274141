#pragma once

#include <string_view>

#include "content/scenes/games/MiniGameScenes.h"

// The makeup game in its chapter, from data/games/do_makeup.json: on the chapter's heroine her
// poses, the face spots and the hair spot on their layers, the hair object and the pencil; the
// crying effect, the room camera with its blender and the choice, face and outfit cameras; the
// choice buttons, the tip overlay with its hand, and the cry and closing timelines. The
// chapter's opening timeline ends with "TimelineEnd"; the cry branch comes back to the choice
// after a while, and the covered face hands over to the chapter's dress-up moment, after which
// the outfit camera shows her and the closing timeline ends the chapter.
bool BuildDoMakeupScene(const MiniGameSite& site);
// The configuration as the scene reads it from its file, from a text that `origin` names;
// false, logged, when the scene could not use it.
bool DoMakeupConfigReads(std::string_view json, std::string_view origin);
