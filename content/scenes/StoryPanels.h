#pragma once

#include "engine/core/GameObject.h"

class BonusEpisodePanel;
class ContentPack;
class GameFailPanel;
class GameWinsPanle;
class LevelPanel;

// The story panels' contents on the persistent overlay. Each filler takes a panel whose object
// the overlay made (a head-up box with its "Caption", or a popup with its "Title"), adds the
// panel's controls and texts and binds its buttons. Every button carries a text label, so the
// screen reader lists it readably.
namespace StoryPanels {

void FillLevelPanel(LevelPanel& panel);
void FillGameWinsPanle(GameWinsPanle& panel, const ContentPack& pack);
void FillGameFailPanel(GameFailPanel& panel);
void FillBonusEpisodePanel(BonusEpisodePanel& panel, const ContentPack& pack);
// The store-review prompt over every panel: its star, full-marks and low-score pages.
void AddStoreReviewPrompt(engine::GameObject* root, const ContentPack& pack);

}  // namespace StoryPanels
