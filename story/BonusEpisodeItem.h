#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Hook.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/BonusEpisodeData.h"

// One entry of the bonus-episode list: plays the episode once unlocked, unlocks it with
// crowns, or offers the missing crowns. It tells its list through two hooks, which the list
// subscribes to.
class BonusEpisodeItem : public engine::Component {
public:
    // The episode of that scene name is to be played.
    engine::Hook<const std::string&> episodeChosen;
    // The player lacks that many crowns for the episode.
    engine::Hook<int> crownsMissing;
    BonusEpisodeData data;
    bool isUnlock = false;

    engine::Handle<engine::Button> selectButton;
    engine::Handle<engine::Image> episodeImage;
    engine::Handle<engine::Text> episodeNameText;
    engine::Handle<engine::Text> crownCountText;
    // The price tag, shown while locked.
    engine::Handle<engine::GameObject> crownCountGroup;

    void Init(const BonusEpisodeData& episode);
    // Redraws the entry from the saved unlock state.
    void Refresh();
    void SelectButton();
};
