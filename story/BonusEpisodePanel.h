#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/base/ui/UIBase.h"
#include "story/BonusEpisodeConfig.h"
#include "story/BonusEpisodeItem.h"

// The bonus-episode list (UIName::BonusEpisodePanel), opened over the level-complete panel.
// Choosing an episode completes the chapter just finished and loads the episode; missing
// crowns can be bought with gems at a discount.
class BonusEpisodePanel : public UIBase {
public:
    // Crowns bought with gems cost this many gems each before the discount.
    static constexpr int kGemsPerCrown = 50;
    static constexpr float kCrownDiscount = 0.95f;
    static constexpr int kChapterReward = 150;
    static constexpr const char* kInterstitialPlacement = "Episode Scene";

    BonusEpisodeConfig config;
    // The entry template; each copy carries a BonusEpisodeItem.
    engine::Prefab itemObject;
    engine::Handle<engine::Transform> itemParent;
    engine::Handle<engine::Button> continueButton;
    // The crown offer, states "Open" and "Close".
    engine::Handle<engine::Animator> getCrownPanel;
    engine::Handle<engine::Button> getCrownButton;
    engine::Handle<engine::Button> closeButton;
    engine::Handle<engine::Text> crownCountText;
    engine::Handle<engine::Text> originalPriceText;
    engine::Handle<engine::Text> discountPriceText;
    std::vector<engine::Handle<BonusEpisodeItem>> items;
    // The open crown offer: its gem price and the crowns it sells.
    int gemCount = 0;
    int crownCount = 0;

    // The discounted gem price of that many crowns, rounded up to a whole gem.
    static int CrownOfferPrice(int crowns);

    void Init() override;
    void Show() override;
    void Hide() override;
    void SelectBonusEpisode(const std::string& sceneName);
    void OpenMoreCrownPanel(int missingCrowns);
    void ContinueButton();
    void GetCrownButton();
    void CloseButton();
};
