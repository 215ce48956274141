#pragma once

#include <string_view>

#include "content/scenes/games/MiniGameScenes.h"

// The inspection chart in its chapter, from data/games/inspection_chart.json: the mover with
// its arrow and collider, the line segment, door and word templates, the wave markers, the end
// line, the follow camera, the game's screen with the money label and the hand hint, the
// sounds and the closing timeline; the chapter's opening timeline switches the game on.
bool BuildInspectionChartScene(const MiniGameSite& site);
// The configuration as the scene reads it from its file, from a text that `origin` names;
// false, logged, when the scene could not use it.
bool InspectionChartConfigReads(std::string_view json, std::string_view origin);
