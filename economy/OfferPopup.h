#pragma once

#include <functional>
#include <string_view>

#include "economy/ShopProductNames.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "shell/base/pause/PauseCaller.h"
#include "shell/base/ui/UIBase.h"

// What the shop and the five offers share. While shown a popup holds the game paused under its
// own key; it plays "Open" and ignores every button until the clip's event "OpenAnimator"; a
// close request plays "Close", and the clip's event "CloseAnimator" hides it and runs its
// follow-up. A Hide from the panel manager hides at once and runs no follow-up. The animator
// must run on unscaled time, since the game is paused while the popup shows.
class OfferPopup : public UIBase, public engine::AnimationEventReceiver {
public:
    static constexpr std::string_view kOpenState = "Open";
    static constexpr std::string_view kCloseState = "Close";

    engine::Handle<engine::Animator> panelAnimator;
    // Input accepted: the opening animation has ended and no close is under way.
    bool isClick = false;
    // The follow-up of an offer that can interrupt the "Loading" scene: run after its closing
    // animation (its builder makes it resume the parked load).
    std::function<void()> closed;

    PauseCaller PauseKey() const { return pauseKey_; }

    // Deactivates and releases the pause key.
    void Hide() override;
    // End of "Open".
    void OpenAnimator();
    // End of "Close": Hide, then the popup's follow-up.
    virtual void CloseAnimator();
    // A close control: only while input is accepted.
    void CloseButton();

    void OnAnimationEvent(const engine::AnimationEvent& event) override;

protected:
    explicit OfferPopup(PauseCaller pauseKey) : pauseKey_(pauseKey) {}

    // The steps of an opening; each popup runs them in its own order with its own extras.
    void PauseGame();
    void PlayOpen();
    // A popup without an animator takes input as soon as it has opened; call it last.
    void EndOpenWithoutAnimator();
    // A purchase button: while input is accepted, the Click funnel event, then the purchase.
    void BuyProduct(ShopProductNames product, IAP_GA_Type placement);
    // The result hook of an offer that sells one product: bought closes it, not bought takes
    // input again.
    void PurchaseResult(bool bought);
    // Runs `closed`, if set.
    void ResumeLoading();

private:
    void PlayClose();

    PauseCaller pauseKey_;
};
