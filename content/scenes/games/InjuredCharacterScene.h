#pragma once

#include "content/scenes/games/MiniGameScenes.h"

// The injured-character game in its chapter, from data/games/injured_character.json: the arm
// with its surface, wound and bullet colliders on their layers, the blood's material, the swab,
// the bandage with its animator, the follow point, the three hint panels with their hands on a
// centred canvas, the camera and the closing timeline. The game starts itself.
bool BuildInjuredCharacterScene(const MiniGameSite& site);
