/*
 * Wires three outfit buttons to one shared choice routine and puts the third behind an
 * advertisement or a ticket. Start subscribes to DataManager::DataRefresh, so each raise picks the
 * badge again from the current ticket count. Once isButtonDown is set, outfit 3 is chosen like the
 * free ones and refreshes no longer touch its badges.
 */
#include "wardrobe/interview/InterviewDressPanel.h"

#include "economy/IAPController.h"
#include "economy/MAXSDK.h"
#include "engine/sdk/Sdks.h"
#include "shell/base/save/DataManager.h"
#include "shell/base/ui/UIManager.h"

namespace {
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void InterviewDressPanel::Start() {
    selectOutfitButton_1->onClick.Add(this, [this] { SelectOutfitButton_1(); });
    selectOutfitButton_2->onClick.Add(this, [this] { SelectOutfitButton_2(); });
    selectOutfitButton_3->onClick.Add(this, [this] { SelectOutfitButton_3(); });
    nextButton->onClick.Add(this, [this] { NextButton(); });
    // Hidden until Choose runs, so Next cannot be pressed before an outfit is picked.
    nextButton->gameObject().SetActive(false);
    // The content pack checks that the catalogue holds outfits 1 to 3.
    const auto& outfits = _data->outfitDatas;
    outfitImage_1->sprite = outfits[kOutfits[0]].outfitSprite;
    outfitImage_2->sprite = outfits[kOutfits[1]].outfitSprite;
    outfitImage_3->sprite = outfits[kOutfits[2]].outfitSprite;
    DataManager::DataRefresh.Add(this, [this] { DataRefresh(); });
    // Sets isShowAds before the first tap, because SelectOutfitButton_3 branches on it.
    DataRefresh();

    const GameData& game = *DataManager::_gameData;
    // At most one offer opens: without isNoADS it is the starter pack, whatever the ticket count;
    // with it, the ticket offer, and only at zero tickets.
    if (!game.isNoADS) {
        UIManager::UI->OpenPanel(UIName::StarterPackPanel);
        if (IAPController* store = IAPController::IAP()) {
            store->IAP_GA_Event(ShopProductNames::KRV_Starter, IAP_GA_Type::clothChanging,
                                IAP_Event_Type::Show);
        }
    } else if (game.clothTicketCount <= 0) {
        UIManager::UI->OpenPanel(UIName::ClothTicketPanel);
    }
}

void InterviewDressPanel::DataRefresh() {
    // Spending the last ticket raises this refresh with a count of 0; without the return the
    // advertisement badge would appear on the outfit just opened.
    if (isButtonDown) return;
    isShowAds = DataManager::_gameData->clothTicketCount <= 0;
    SetActive(adButton, isShowAds);
    SetActive(clothTicketButton, !isShowAds);
}

void InterviewDressPanel::Choose(int outfit) {
    if (_main) _main->SetOutfit(_data->outfitDatas[static_cast<std::size_t>(outfit)].outfitName);
    nextButton->gameObject().SetActive(true);
    // Written on every tap, not on Next, so the last tap is what stays.
    DataManager::_playerData->outfitIndex = outfit;
}

void InterviewDressPanel::SelectOutfitButton_3() {
    const int outfit = kOutfits[2];
    if (isButtonDown) {
        Choose(outfit);
        return;
    }
    GameData& game = *DataManager::_gameData;
    if (isShowAds) {
        MAXSDK::AD().ShowRewardedAd(kPlacement,
                                    [panel = engine::Handle<InterviewDressPanel>(this), outfit] {
                                        // The panel may be gone when the reward arrives; then
                                        // nothing is opened or chosen.
                                        if (!panel) return;
                                        panel->isButtonDown = true;
                                        panel->Choose(outfit);
                                        SetActive(panel->adButton, false);
                                        engine::Sdks::Analytics().DesignEvent("outlook_ads");
                                    });
    } else if (game.clothTicketCount >= 1) {
        game.clothTicketCount -= 1;
        isButtonDown = true;
        Choose(outfit);
        SetActive(clothTicketButton, false);
        engine::Sdks::Analytics().DesignEvent("Cloth Ticket");
    }
    DataManager::DataRefresh.Raise();
}

void InterviewDressPanel::NextButton() {
    gameObject().SetActive(false);
}
