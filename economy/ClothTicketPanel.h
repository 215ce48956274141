#pragma once

#include <string>

#include "economy/OfferPopup.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The cloth-ticket offer (UIName::ClothTicketPanel): one ticket for 90 gems, in both price
// groups. With too few gems it sends the player to the shop, which brings it back when the
// shop closes and the player still has no ticket.
class ClothTicketPanel : public OfferPopup {
public:
    static constexpr int kTicketPrice = 90;
    static constexpr const char* kCountTerm = "You have :";

    // The shop was opened from this offer for lack of gems; read and cleared by the shop's
    // closing.
    static inline bool isOpenIAP = false;

    // Back to the state of a fresh start; every new engine runs it (see engine::Statics).
    static void ResetStatics();

    engine::Handle<engine::Text> clothTicketCount;
    engine::Handle<engine::Button> getButton;
    engine::Handle<engine::Button> noThanksButton;

    ClothTicketPanel() : OfferPopup(PauseCaller::ClothTicket) { isClick = true; }

    void Init() override;
    void Show() override;
    void DataRefresh();
    // "You have :" in the current language, followed directly by the ticket count.
    static std::string CountLine();
    void GetButton();
    void NoThanksButton() { CloseButton(); }
};
