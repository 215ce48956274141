#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/OfferPopup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The starter-pack offer (UIName::StarterPackPanel): advertisements off for good, 180 gems and
// 3 cloth tickets, with a 30-minute countdown on real time that starts again at every opening.
// Bought or closed, it lets a "Loading" scene that parked its load for the offer go on.
class StarterPackPanel : public OfferPopup {
public:
    static constexpr int kCountdownSeconds = 30 * 60;

    engine::Handle<engine::Button> closeButton;
    engine::Handle<engine::Button> usd4_99Button;
    engine::Handle<engine::Text> timeText;
    // Shown instead of the close control when the offer opens while a "Loading" continuation
    // is already pending.
    std::vector<engine::Handle<engine::GameObject>> loadingShow;
    // A second close control.
    engine::Handle<engine::Button> noThanks;
    // Whether a "Loading" continuation is pending (its builder knows the hand-off scene).
    std::function<bool()> loadingPending;

    StarterPackPanel() : OfferPopup(PauseCaller::StarterPack) {}

    // "hh:mm:ss", two digits each.
    static std::string TimeText(int seconds);

    void Init() override;
    void Show() override;
    void ShowLoadingPanel(bool flag);
    void USD4_99Button();
    // The starter pack's result hook: bought closes the offer, not bought takes input again.
    void KRV_Starter(bool flag) { PurchaseResult(flag); }
    void CloseAnimator() override;

private:
    engine::Routine CountDownWait();
};
