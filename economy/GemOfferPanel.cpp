/*
 * Sells one gem product, chosen by the Offer given at construction. Init hooks the product's
 * result on IAPController, IAPButton starts the purchase, and PurchaseResult receives the outcome.
 */
#include "economy/GemOfferPanel.h"

#include "economy/IAPController.h"
#include "engine/core/Debug.h"
#include "shell/base/save/DataManager.h"

void GemOfferPanel::Init() {
    if (noThanks) noThanks->onClick.Add(this, [this] { CloseButton(); });
    if (iapButton) iapButton->onClick.Add(this, [this] { IAPButton(); });
    IAPController* controller = IAPController::IAP();
    if (controller == nullptr) {
        engine::Debug::LogWarning("No purchase controller: the gem offer hears no result");
        return;
    }
    controller->ResultHook(offer_.product)
        .Set([self = engine::Handle<GemOfferPanel>(this)](bool bought) {
            if (self) self->PurchaseResult(bought);
        });
}

void GemOfferPanel::Show() {
    UIBase::Show();
    PauseGame();
    PlayOpen();
    isClick = false;
    EndOpenWithoutAnimator();
}

void GemOfferPanel::IAPButton() {
    BuyProduct(offer_.product, IAP_GA_Type::nil);
}

void GemOfferPanel::PurchaseResult(bool bought) {
    // The mark is set while the controller raises its result hook; the controller saves after
    // that, so no save is needed here.
    if (bought) DataManager::_gameData.get()->*(offer_.bought) = true;
    OfferPopup::PurchaseResult(bought);
}

void GemOfferPanel::CloseAnimator() {
    Hide();
    ResumeLoading();
}
