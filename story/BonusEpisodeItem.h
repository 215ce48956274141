#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/BonusEpisodeData.h"

class BonusEpisodePanel;

// One entry of the bonus-episode list: plays the episode once unlocked, unlocks it with
// crowns, or offers the missing crowns.
class BonusEpisodeItem : public engine::Component {
public:
    engine::Handle<BonusEpisodePanel> panel;
    BonusEpisodeData data;
    bool isUnlock = false;

    engine::Handle<engine::Button> selectButton;
    engine::Handle<engine::Image> episodeImage;
    engine::Handle<engine::Text> episodeNameText;
    engine::Handle<engine::Text> crownCountText;
    // The price tag, shown while locked.
    engine::Handle<engine::GameObject> crownCountGroup;

    void Init(BonusEpisodePanel* owner, const BonusEpisodeData& episode);
    // Redraws the entry from the saved unlock state.
    void Refresh();
    void SelectButton();
};
