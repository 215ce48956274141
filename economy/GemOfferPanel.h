#pragma once

#include "economy/OfferPopup.h"
#include "economy/ShopProductNames.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "shell/base/save/GameData.h"
#include "shell/base/ui/UIName.h"

// A one-time offer of one gem product for real money: the 100-gem discount (the out-of-gems
// offer of one price group), the 180-gem discount and the 180-gem offer. Bought, it records
// itself in the save and closes; closed while the "Loading" scene waits, its load goes on.
class GemOfferPanel : public OfferPopup {
public:
    // What tells the three offers apart.
    struct Offer {
        UIName panel;
        PauseCaller pauseKey;
        ShopProductNames product;
        // The saved mark of the offer bought.
        bool GameData::*bought;
    };
    static constexpr Offer kGems100Discount{UIName::Gems100DiscountPanel, PauseCaller::Gem100D,
                                            ShopProductNames::KRV_GEM_100_Discount,
                                            &GameData::KRV_GEM_100_Discount};
    static constexpr Offer kGems180Discount{UIName::Gems180DiscountPanel, PauseCaller::Gem180D,
                                            ShopProductNames::KRV_GEM_180_Discount,
                                            &GameData::KRV_GEM_180_Discount};
    static constexpr Offer kGems180{UIName::Gems180Panel, PauseCaller::Gem180,
                                    ShopProductNames::KRV_GEM_180, &GameData::KRV_GEM_180};

    explicit GemOfferPanel(const Offer& offer) : OfferPopup(offer.pauseKey), offer_(offer) {}

    engine::Handle<engine::Button> noThanks;
    engine::Handle<engine::Button> iapButton;

    const Offer& offer() const { return offer_; }

    // Binds the buttons and sets (replacing any other listener) its product's result hook.
    void Init() override;
    void Show() override;
    void IAPButton();
    // Its product's result hook.
    void PurchaseResult(bool bought);
    void CloseAnimator() override;

private:
    Offer offer_;
};
