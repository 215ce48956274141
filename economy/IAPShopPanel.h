#pragma once

#include "economy/OfferPopup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The gem shop (UIName::IAPShopPanel): the starter pack and three gem packs for real money,
// one cloth ticket for gems (half price in the half-price group) and a restore button that
// does nothing. Opening it closes the other offers at once; it stays open after a purchase.
class IAPShopPanel : public OfferPopup {
public:
    engine::Handle<engine::Button> closeButton;
    engine::Handle<engine::Button> starterPackButton;
    engine::Handle<engine::Button> clothTicketButton;
    engine::Handle<engine::Button> sPackButton;
    engine::Handle<engine::Button> mPackButton;
    engine::Handle<engine::Button> lPackButton;
    engine::Handle<engine::Button> restoreButton;
    // The starter block, shown while the no-advertisement pack is not owned, and the purchased
    // mark shown in its place once it is.
    engine::Handle<engine::GameObject> starterPackButtonObject;
    engine::Handle<engine::GameObject> PURCHASEDTextObject;
    // The full gem price of one cloth ticket, and the price in force since the last opening.
    int clothTicketGemNumber = 0;
    int getClothTicketGemNumber = 0;
    engine::Handle<engine::Text> clothTicketCount;
    engine::Handle<engine::Text> clothTicketGemText;
    bool isOpen = false;
    // The shop hid a medium rectangle when it opened and shows it again when it closes.
    bool isShowMRec = false;

    IAPShopPanel() : OfferPopup(PauseCaller::IAPShop) {}

    void Init() override;
    void Show() override;
    void Hide() override;
    void CloseAnimator() override;
    void StarterPackButton();
    void SPackButton();
    void MPackButton();
    void LPackButton();
    void ClothTicketButton();
    void RestoreButton();
    void DataRefresh();
    void IsKRV_Starter();

private:
    void ShowStarterBlock();
};
