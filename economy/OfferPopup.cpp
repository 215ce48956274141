/*
 * Runs the open, buy and close cycle shared by the offers, with isClick as the gate. The gate
 * opens when the opening ends, and a close request shuts it before the closing starts. Animation
 * events drive both ends, and a popup without an animator takes the same steps directly.
 */
#include "economy/OfferPopup.h"

#include "economy/IAPController.h"
#include "engine/core/Debug.h"
#include "shell/base/pause/PauseGameTool.h"

void OfferPopup::Hide() {
    UIBase::Hide();
    PauseGameTool::Resume(pauseKey_);
}

void OfferPopup::OpenAnimator() {
    isClick = true;
}

void OfferPopup::CloseAnimator() {
    Hide();
}

// Clearing the flag first makes a second press during the closing animation return early, so
// "Close" is not restarted.
void OfferPopup::CloseButton() {
    if (!isClick) return;
    isClick = false;
    PlayClose();
}

void OfferPopup::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName == "OpenAnimator") {
        OpenAnimator();
    } else if (event.functionName == "CloseAnimator") {
        CloseAnimator();
    }
}

void OfferPopup::PauseGame() {
    PauseGameTool::Pause(pauseKey_);
}

void OfferPopup::PlayOpen() {
    if (panelAnimator) panelAnimator->Play(kOpenState);
}

void OfferPopup::EndOpenWithoutAnimator() {
    // Without an animator nothing would ever end the opening.
    if (!panelAnimator) OpenAnimator();
}

void OfferPopup::PlayClose() {
    if (panelAnimator) {
        panelAnimator->Play(kCloseState);
    } else {
        // Without an animator nothing would ever end the close.
        CloseAnimator();
    }
}

// The Click event goes out before the purchase starts, so the funnel records the press whatever
// the result.
void OfferPopup::BuyProduct(ShopProductNames product, IAP_GA_Type placement) {
    if (!isClick) return;
    IAPController* controller = IAPController::IAP();
    if (controller == nullptr) {
        engine::Debug::LogWarning("No purchase controller: the offer cannot sell");
        return;
    }
    controller->IAP_GA_Event(product, placement, IAP_Event_Type::Click);
    controller->ProductBoughtCallback(product);
}

// A failed purchase leaves the popup open and ready for another try.
void OfferPopup::PurchaseResult(bool bought) {
    if (bought) {
        isClick = false;
        PlayClose();
    } else {
        isClick = true;
    }
}

void OfferPopup::ResumeLoading() {
    if (closed) closed();
}
