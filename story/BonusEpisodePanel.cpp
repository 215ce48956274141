/*
 * Runs the bonus-episode list: it creates an entry per configured episode, listens to their hooks,
 * and either starts the chosen episode or offers the missing crowns for gems. Init must come
 * before Show, which redraws the entries Init made. An offer's amount and price are stored when it
 * opens and used when it is accepted, while starting an episode pays the chapter reward and hands
 * the scene to GameFlow.
 */
#include "story/BonusEpisodePanel.h"

#include <cmath>

#include "economy/MAXSDK.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/Sdks.h"
#include "shell/base/GameFlow.h"
#include "shell/base/ProgressionTags.h"
#include "shell/base/save/DataManager.h"
#include "shell/base/ui/UIManager.h"

int BonusEpisodePanel::CrownOfferPrice(int crowns) {
    // Single precision, as the price list was worked out: 3 crowns give 142.5, charged 143.
    const float price = static_cast<float>(crowns * kGemsPerCrown) * kCrownDiscount;
    // A cast alone would cut 142.5 down to 142, so the fraction is rounded up first.
    return static_cast<int>(std::ceil(price));
}

void BonusEpisodePanel::Init() {
    for (std::size_t i = 0; i < config.datas.size(); ++i) {
        engine::GameObject* copy = itemObject.Instantiate(itemParent.Get());
        BonusEpisodeItem* item = copy != nullptr ? copy->GetComponent<BonusEpisodeItem>() : nullptr;
        if (item == nullptr) {
            engine::Debug::LogError("The bonus-episode entry template has no BonusEpisodeItem");
            // Later copies would come from the same template, so the loop ends instead of logging
            // the same error for each episode.
            break;
        }
        item->Init(config.datas[i]);
        item->episodeChosen.Add(this,
                                [this](const std::string& scene) { SelectBonusEpisode(scene); });
        item->crownsMissing.Add(this, [this](int missing) { OpenMoreCrownPanel(missing); });
        // Kept so that Show can refresh the entries on each visit.
        items.emplace_back(item);
        // Places the entry at its list position, ahead of other children the parent may already
        // have.
        copy->transform().SetSiblingIndex(i);
    }
    if (continueButton) continueButton->onClick.Add(this, [this] { ContinueButton(); });
    if (getCrownButton) getCrownButton->onClick.Add(this, [this] { GetCrownButton(); });
    if (closeButton) closeButton->onClick.Add(this, [this] { CloseButton(); });
}

void BonusEpisodePanel::Show() {
    UIBase::Show();
    engine::Sdks::Analytics().DesignEvent("bonus_entry");
    // Also the first drawing of the entries, since their Init shows nothing; later visits pick up
    // unlock changes made in between.
    for (const auto& item : items) {
        if (item) item->Refresh();
    }
}

void BonusEpisodePanel::Hide() {
    UIBase::Hide();
    // An offer left open must not greet the next visit.
    if (getCrownPanel) getCrownPanel->gameObject().SetActive(false);
}

void BonusEpisodePanel::SelectBonusEpisode(const std::string& sceneName) {
    GameFlow* manager = GameFlow::I.Get();
    if (manager == nullptr) {
        engine::Debug::LogError("No game manager: the bonus episode cannot start");
        return;
    }
    GameData& game = *DataManager::_gameData;
    // Sent while the trip flags and scene name still describe the scene being left.
    engine::Sdks::Analytics().ProgressionEvent(engine::ProgressionStatus::Complete,
                                               {ProgressionTags::ProgressionId()});
    // Has to be read before both flags are overwritten below. Coming from an adoption trip or
    // another episode skips SetSceneDataName.
    const bool onMainLine = !game.isDogAdoptScene && !manager->isEpisode;
    if (onMainLine) manager->SetSceneDataName();
    // The episode is now the side trip: an adoption trip it started from has ended.
    game.isDogAdoptScene = false;
    GameData::Grant(game.money, kChapterReward);
    DataManager::MoneyAnimation.Raise();
    MAXSDK::AD().ShowInterstitial(kInterstitialPlacement, nullptr, true);
    // The name and the episode flag are both set before LoadingNextScene, so the transition starts
    // with the episode already in place.
    manager->SetSceneName(sceneName);
    manager->isEpisode = true;
    manager->LoadingNextScene();
}

void BonusEpisodePanel::OpenMoreCrownPanel(int missingCrowns) {
    engine::Sdks::Analytics().DesignEvent("bonus_noCrown_show");
    // Both numbers are kept for GetCrownButton, so the player is charged the price on display and
    // gets the amount that was offered.
    crownCount = missingCrowns;
    gemCount = CrownOfferPrice(missingCrowns);
    if (getCrownPanel) {
        getCrownPanel->gameObject().SetActive(true);
        getCrownPanel->Play("Open");
    }
    if (crownCountText) crownCountText->text = std::to_string(missingCrowns);
    // The price before the discount, shown beside the one actually charged.
    if (originalPriceText) originalPriceText->text = std::to_string(missingCrowns * kGemsPerCrown);
    if (discountPriceText) discountPriceText->text = std::to_string(gemCount);
}

void BonusEpisodePanel::GetCrownButton() {
    engine::Sdks::Analytics().DesignEvent("bonus_noCrown_click");
    GameData& game = *DataManager::_gameData;
    // A balance equal to the price is enough. When it falls short, the shop opens and the offer
    // stays up with its numbers, so it can be accepted after buying gems.
    if (game.gemCount < gemCount) {
        if (UIManager::UI) UIManager::UI->OpenPanel(UIName::IAPShopPanel);
        return;
    }
    GameData::Grant(game.crown, crownCount);
    game.gemCount -= gemCount;
    // Raised once both balances have changed, so that listeners do not see crowns added with the
    // gems still unspent.
    DataManager::CrownAnimation.Raise(crownCount);
    DataManager::DataRefresh.Raise();
    if (getCrownPanel) getCrownPanel->Play("Close");
    engine::Sdks::Analytics().DesignEvent("bonus_noCrown_purchased");
}

// Dismisses the crown offer and leaves the episode list open; ContinueButton is the one that
// closes the whole panel.
void BonusEpisodePanel::CloseButton() {
    if (getCrownPanel) getCrownPanel->Play("Close");
}

void BonusEpisodePanel::ContinueButton() {
    engine::Sdks::Analytics().DesignEvent("bonus_exit");
    if (UIManager::UI) UIManager::UI->ClosePanel(UIName::BonusEpisodePanel);
    // Depends on the no-advertisement flag alone, so it runs even when there was no UIManager to
    // close the panel.
    if (!DataManager::_gameData->isNoADS) MAXSDK::AD().ShowMRec();
}
