#pragma once

#include <string_view>

#include "content/scenes/games/MiniGameScenes.h"

// The injured-character game in its chapter, from data/games/injured_character.json: the arm
// with its surface, wound and bullet colliders on their layers, the blood's material, the swab,
// the bandage with its animator, the follow point, the three hint panels with their hands on a
// centred canvas, the camera and the closing timeline. The game starts itself.
bool BuildInjuredCharacterScene(const MiniGameSite& site);
// The configuration as the scene reads it from its file, from a text that `origin` names;
// false, logged, when the scene could not use it.
bool InjuredCharacterConfigReads(std::string_view json, std::string_view origin);
