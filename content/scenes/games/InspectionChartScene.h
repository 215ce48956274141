#pragma once

#include "content/scenes/games/MiniGameScenes.h"

// The inspection chart in its chapter, from data/games/inspection_chart.json: the mover with
// its arrow and collider, the line segment, door and word templates, the wave markers, the end
// line, the follow camera, the game's screen with the money label and the hand hint, the
// sounds and the closing timeline; the chapter's opening timeline switches the game on.
bool BuildInspectionChartScene(const MiniGameSite& site);
