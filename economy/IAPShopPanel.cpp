/*
 * Runs the shop from opening to closing. Show closes competing offers, fixes the ticket price,
 * sends the funnel's Show events, pauses the game and hides the medium rectangle; CloseAnimator
 * undoes what outlasts the panel. Real-money buttons go through BuyProduct, and their outcome
 * comes back through IAPController's hooks. The ticket button trades gems on the spot, without the
 * store. The starter block follows isNoADS in the save.
 */
#include "economy/IAPShopPanel.h"

#include <string>

#include "economy/ClothTicketPanel.h"
#include "economy/GARemoteConfigsManager.h"
#include "economy/IAPController.h"
#include "economy/MAXSDK.h"
#include "engine/core/Debug.h"
#include "engine/sdk/Sdks.h"
#include "shell/base/save/DataManager.h"
#include "shell/base/ui/UIManager.h"

namespace {

using P = ShopProductNames;

// Opening the shop closes these at once (not the 100-gem discount).
constexpr UIName kClosedByOpening[] = {UIName::StarterPackPanel, UIName::ClothTicketPanel,
                                       UIName::Gems180DiscountPanel, UIName::Gems180Panel};

// The button's click calls the given method on the shop; a button not assigned in the scene is
// skipped.
void Bind(const engine::Handle<engine::Button>& button, IAPShopPanel* shop,
          void (IAPShopPanel::*action)()) {
    if (button) button->onClick.Add(shop, [shop, action] { (shop->*action)(); });
}

}  // namespace

void IAPShopPanel::Init() {
    // Show pauses the game, so the panel's animation must not depend on scaled time.
    if (panelAnimator) panelAnimator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    Bind(closeButton, this, &IAPShopPanel::CloseButton);
    Bind(starterPackButton, this, &IAPShopPanel::StarterPackButton);
    Bind(clothTicketButton, this, &IAPShopPanel::ClothTicketButton);
    Bind(sPackButton, this, &IAPShopPanel::SPackButton);
    Bind(mPackButton, this, &IAPShopPanel::MPackButton);
    Bind(lPackButton, this, &IAPShopPanel::LPackButton);
    Bind(restoreButton, this, &IAPShopPanel::RestoreButton);
    DataManager::DataRefresh.Add(this, [this] { DataRefresh(); });
    IAPController* controller = IAPController::IAP();
    if (controller == nullptr) {
        engine::Debug::LogWarning("No purchase controller: the shop hears no result");
        return;
    }
    controller->IsKRV_Starter.Add(this, [this] { IsKRV_Starter(); });
    // A bought gem pack leaves the shop as it is: the shop needs no listener for those.
    controller->KRV_Starter.Add(this, [this](bool) { IsKRV_Starter(); });
}

void IAPShopPanel::Show() {
    // A second pass while open would repeat the funnel events and the pause. It would also find
    // the medium rectangle already hidden, clear isShowMRec and so never bring it back.
    if (isOpen) return;
    if (IAPController* controller = IAPController::IAP()) controller->IsInitialized();
    UIBase::Show();
    if (UIManager::UI) {
        for (UIName offer : kClosedByOpening) UIManager::UI->ClosePanel(offer);
    }
    isOpen = true;
    PlayOpen();
    isClick = false;
    DataRefresh();
    ShowStarterBlock();
    // Worked out at each opening, since the remote group may become known between two openings.
    // Integer division rounds the half price down: 25 gems become 12.
    getClothTicketGemNumber = GARemoteConfigsManager::Configs().FullPrice_groupA()
                                  ? clothTicketGemNumber
                                  : clothTicketGemNumber / 2;
    if (clothTicketGemText) clothTicketGemText->text = std::to_string(getClothTicketGemNumber);
    if (IAPController* controller = IAPController::IAP()) {
        // An owned starter pack is not offered, so it is not counted as shown. The loop then
        // leaves KRV_GEM_2700 as the last recorded product.
        if (!DataManager::_gameData->isNoADS) {
            controller->IAP_GA_Event(P::KRV_Starter, IAP_GA_Type::shop, IAP_Event_Type::Show);
        }
        for (P pack : {P::KRV_GEM_90, P::KRV_GEM_900, P::KRV_GEM_2700}) {
            controller->IAP_GA_Event(pack, IAP_GA_Type::shop, IAP_Event_Type::Show);
        }
    }
    PauseGame();
    isShowMRec = false;
    MAXSDK& ads = MAXSDK::AD();
    // The wrapper's flag has to be read before HideMRec, which clears it.
    if (ads.isShowMRec) {
        isShowMRec = true;
        ads.HideMRec();
    }
    EndOpenWithoutAnimator();
}

void IAPShopPanel::Hide() {
    OfferPopup::Hide();
    // Cleared here rather than in CloseAnimator, so that the next Show gets through however the
    // shop was hidden.
    isOpen = false;
}

void IAPShopPanel::CloseAnimator() {
    Hide();
    // A player sent here from the ticket panel who still has no ticket goes back to it; with at
    // least one ticket the shop simply closes. The mark is cleared in both cases, so it counts for
    // one visit.
    if (ClothTicketPanel::isOpenIAP && DataManager::_gameData->clothTicketCount <= 0 &&
        UIManager::UI) {
        UIManager::UI->OpenPanel(UIName::ClothTicketPanel);
    }
    ClothTicketPanel::isOpenIAP = false;
    if (isShowMRec) {
        // If the starter pack was bought meanwhile, ShowMRec returns without showing anything, as
        // isNoADS is set.
        MAXSDK::AD().ShowMRec();
        isShowMRec = false;
    }
}

void IAPShopPanel::StarterPackButton() {
    BuyProduct(P::KRV_Starter, IAP_GA_Type::shop);
}

void IAPShopPanel::SPackButton() {
    BuyProduct(P::KRV_GEM_90, IAP_GA_Type::shop);
}

void IAPShopPanel::MPackButton() {
    BuyProduct(P::KRV_GEM_900, IAP_GA_Type::shop);
}

void IAPShopPanel::LPackButton() {
    BuyProduct(P::KRV_GEM_2700, IAP_GA_Type::shop);
}

void IAPShopPanel::ClothTicketButton() {
    GameData& game = *DataManager::_gameData;
    // A balance equal to the price is enough: 12 gems buy a ticket at 12 and leave 0. The price is
    // the one shown at opening, even if the remote group has changed since.
    if (!isClick || game.gemCount < getClothTicketGemNumber) return;
    game.gemCount -= getClothTicketGemNumber;
    GameData::Grant(game.clothTicketCount, 1);
    DataManager::DataRefresh.Raise();
    DataManager::ClothRicketAnimation.Raise(1);
    engine::Sdks::Analytics().DesignEvent("PurchaseClothTicket");
}

void IAPShopPanel::RestoreButton() {
    if (IAPController* controller = IAPController::IAP()) controller->RestorePurchases();
}

void IAPShopPanel::DataRefresh() {
    // This is the text field; the saved number has the same name in GameData.
    if (!clothTicketCount) return;
    clothTicketCount->text = ClothTicketPanel::CountLine();
}

void IAPShopPanel::IsKRV_Starter() {
    ShowStarterBlock();
}

void IAPShopPanel::ShowStarterBlock() {
    // The no-advertisement switch doubles as the mark that the starter pack is owned.
    const bool owned = DataManager::_gameData->isNoADS;
    if (starterPackButtonObject) starterPackButtonObject->SetActive(!owned);
    if (PURCHASEDTextObject) PURCHASEDTextObject->SetActive(owned);
}
