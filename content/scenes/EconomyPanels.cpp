/*
 * Fills the fields of the economy panels with widgets, on objects that the caller has already
 * made. The two counter panels get icons, numbers and the prefabs for flying pictures, and their
 * extra layers are placed beside the counter box on the canvas. The four popups each get an
 * animator with one shared controller, then their buttons and texts. Buttons for store products
 * also carry a price line that follows the state of the store. The starter pack and gem offers are
 * linked to LoadingScene, so closing them lets a waiting load go on.
 */
#include "content/scenes/EconomyPanels.h"

#include <memory>
#include <string>

#include "content/scenes/UiBuild.h"
#include "economy/ClothTicketPanel.h"
#include "economy/GemCountPanel.h"
#include "economy/GemOfferPanel.h"
#include "economy/IAPShopPanel.h"
#include "economy/MoneyPanel.h"
#include "economy/RenovateIAPLoading.h"
#include "economy/StarterPackPanel.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/scenes/LoadingScene.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Vector2 kIconSize{44, 44};
constexpr Vector2 kNumberSize{70, 50};
constexpr Vector2 kOfferButton{560, 120};
constexpr Vector2 kCloseButton{160, 100};
constexpr Vector2 kCloseCorner{380, 560};
// Seconds for opening and for closing alike.
constexpr double kPopupAnimation = 0.3;

// The popups' shared animation: "Open" and "Close" end with the protocol's events, on unscaled
// time since the popup holds the game paused.
std::shared_ptr<const engine::AnimatorController> PopupController() {
    // Made on the first call and then shared by every popup. It is handed out as const because a
    // change for one popup would change them all.
    static const auto controller = [] {
        auto made = std::make_shared<engine::AnimatorController>("OfferPopup");
        made->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
        made->AddLayer("Base");
        made->AddState(0, "Idle", 1, true);
        // The state names come from OfferPopup, which plays them, so a renamed state stays in
        // step. The event names are plain text and have to match what the popup listens for.
        made->AddState(0, std::string(OfferPopup::kOpenState), kPopupAnimation)
            .AddEvent("OpenAnimator");
        made->AddState(0, std::string(OfferPopup::kCloseState), kPopupAnimation)
            .AddEvent("CloseAnimator");
        return made;
    }();
    return controller;
}

// The offers that interrupt the "Loading" scene let its parked load go on when they close.
void ResumeLoadingWhenClosed(OfferPopup& popup) {
    // Used for the starter pack and the gem offer. The shop and the ticket popup do not call it,
    // so their `closed` is left as it was.
    popup.closed = &LoadingScene::RunLoading;
}

// Each popup's Fill function calls this once, before adding widgets. The controller is set before
// the popup receives the animator, so the popup never holds one without its states.
void Animate(OfferPopup& popup) {
    auto* animator = popup.gameObject().AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(PopupController());
    popup.panelAnimator = animator;
}

engine::Button* OfferButton(OfferPopup& popup, const char* name, Vector2 at,
                            const std::string& label) {
    return UiBuild::LabelledButton(name, &popup.gameObject(), at, kOfferButton, label);
}

// A product button with the store's price beside its label, or "..." while the store is not
// ready.
engine::Button* ProductButton(GameObject* parent, const char* name, Vector2 at,
                              const std::string& label, ShopProductNames product) {
    engine::Button* button = UiBuild::LabelledButton(name, parent, at, kOfferButton, label);
    GameObject* object = &button->gameObject();
    // The price and the dots occupy the same line of the button, and RenovateIAPLoading gets each
    // as its own group to switch between. The product decides whose price is shown, so it has to
    // be the one the button sells.
    auto* price = object->AddComponent<RenovateIAPLoading>();
    price->shopProductName = product;
    price->priceText = UiBuild::Label("Price", object, {0, -45}, {540, 36}, "", 28);
    price->priceGroup = &price->priceText->gameObject();
    price->loadingGroup =
        &UiBuild::Label("Loading", object, {0, -45}, {540, 36}, "...", 28)->gameObject();
    return button;
}

// An icon of the counter box; the screen reader names it by its picture.
engine::RectTransform* Icon(GameObject* box, const char* name, const char* picture, Vector2 at) {
    // The rectangle is returned because the counter panels keep it as the position of their icon,
    // apart from the picture itself.
    GameObject* icon = UiBuild::Picture(name, box, at, kIconSize, Color::White());
    auto* image = icon->GetComponent<engine::Image>();
    image->sprite = engine::Sprite::Named(picture, kIconSize);
    image->raycastTarget = false;
    return engine::RectTransform::Of(*icon);
}

// The small flying picture; copies start hidden and take their picture from the burst.
engine::Prefab FlyingPicture() {
    return engine::Prefab([](engine::Transform* parent) {
        GameObject* copy = UiBuild::Rect("FlyIn", &parent->gameObject(), {0, 0}, {48, 48});
        // Pictures in flight cross other controls and must not catch taps.
        copy->AddComponent<engine::Image>()->raycastTarget = false;
        copy->SetActive(false);
        return copy;
    });
}

// Flights start at the centre of the screen.
engine::Transform* FlyLayer(GameObject* box, const char* name) {
    // The layer becomes a sibling of the box: inside it, (0, 0) would be the centre of the box and
    // not of the screen. The box must therefore already hang directly below the canvas, since its
    // parent is used without a test.
    GameObject* canvas = &box->transform().parent()->gameObject();
    GameObject* layer = UiBuild::Rect(name, canvas, {0, 0}, {10, 10});
    return &layer->transform();
}

GameObject* MakePurchaseFailedToast(engine::Transform* parent) {
    GameObject* toast = UiBuild::Picture("PurchaseFailed", &parent->gameObject(), {0, 300},
                                         {700, 100}, Color{0.15f, 0.12f, 0.2f, 0.9f});
    // The image ignores taps itself, and the group below does so for the whole toast including its
    // message, so the popup under it stays usable.
    toast->GetComponent<engine::Image>()->raycastTarget = false;
    toast->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    UiBuild::Label("Message", toast, {0, 0}, {680, 90}, "The purchase did not go through")->color =
        Color::White();
    return toast;
}

}  // namespace

// The numbers start at "0" as a placeholder until the panel writes the real amounts.
void EconomyPanels::FillMoneyPanel(MoneyPanel& panel) {
    GameObject* box = &panel.gameObject();
    panel.moneyImagePosition = Icon(box, "MoneyIcon", "money", {-95, 0});
    panel.moneyNumberText = UiBuild::Label("MoneyNumber", box, {-35, 0}, kNumberSize, "0", 32);
    panel.crownImagePosition = Icon(box, "CrownIcon", "crowns", {30, 0});
    panel.crownNumberText = UiBuild::Label("CrownNumber", box, {90, 0}, kNumberSize, "0", 32);
    // The pictures that fly are single pieces, "coin" and "crown", and differ from the icons
    // "money" and "crowns" in the box. The flying copies are made without a sprite, so these
    // fields are where their picture comes from.
    panel.moneySprite = engine::Sprite::Named("coin", kIconSize);
    panel.crownSprite = engine::Sprite::Named("crown", kIconSize);
    panel.flyIns.itemObject = FlyingPicture();
    panel.flyIns.itemParent = FlyLayer(box, "MoneyFlyIns");
}

// Laid out like the money counter, with a "+" button that leads to the shop and a place for failed
// purchases.
void EconomyPanels::FillGemCountPanel(GemCountPanel& panel) {
    GameObject* box = &panel.gameObject();
    panel.gemImagePosition = Icon(box, "GemIcon", "gems", {-105, 0});
    panel.gemCountText = UiBuild::Label("GemNumber", box, {-55, 0}, {60, 50}, "0", 32);
    panel.clothTicketImagePosition = Icon(box, "ClothTicketIcon", "cloth tickets", {-5, 0});
    panel.clothTicketCountText =
        UiBuild::Label("ClothTicketNumber", box, {45, 0}, {50, 50}, "0", 32);
    panel.openIAPShopPanel =
        UiBuild::LabelledButton("OpenIAPShopPanel", box, {100, 0}, {44, 60}, "+");
    panel.gemSprite = engine::Sprite::Named("gem", kIconSize);
    panel.clothTicketSprite = engine::Sprite::Named("cloth ticket", kIconSize);
    panel.flyIns.itemObject = FlyingPicture();
    panel.flyIns.itemParent = FlyLayer(box, "GemFlyIns");
    // The toasts get a layer that fills the canvas, beside the box and not inside it, so that a
    // toast's offset of 300 counts from the middle of the canvas.
    GameObject* toasts =
        UiBuild::Fill("PurchaseFailedToasts", &box->transform().parent()->gameObject());
    panel.failedToast.purchaseFailedParent = &toasts->transform();
    panel.failedToast.failedImageObject = engine::Prefab(&MakePurchaseFailedToast);
}

void EconomyPanels::FillStarterPackPanel(StarterPackPanel& panel) {
    Animate(panel);
    GameObject* popup = &panel.gameObject();
    // Left empty here; the panel writes the remaining time into it.
    panel.timeText = UiBuild::Label("TimeText", popup, {0, 150}, {600, 90}, "", 48);
    panel.usd4_99Button = ProductButton(popup, "BuyButton", {0, -250}, "Get the starter pack",
                                        ShopProductNames::KRV_Starter);
    panel.closeButton =
        UiBuild::LabelledButton("CloseButton", popup, kCloseCorner, kCloseButton, "Close");
    panel.noThanks = OfferButton(panel, "NoThanksButton", {0, -450}, "No thanks");
    ResumeLoadingWhenClosed(panel);
    // Asks LoadingScene each time it is called, so the answer is that of the moment and not of the
    // time the panel was filled.
    panel.loadingPending = [] { return static_cast<bool>(LoadingScene::loading); };
}

void EconomyPanels::FillIAPShopPanel(IAPShopPanel& panel) {
    Animate(panel);
    GameObject* popup = &panel.gameObject();
    panel.closeButton =
        UiBuild::LabelledButton("CloseButton", popup, kCloseCorner, kCloseButton, "Close");
    // The buy button has a holder of its own, and the "purchased" text stands at the same place.
    // The panel can swap the two by switching one object off and the other on.
    GameObject* starter = UiBuild::Rect("StarterPack", popup, {0, 330}, {900, 140});
    panel.starterPackButtonObject = starter;
    panel.starterPackButton =
        ProductButton(starter, "StarterPackButton", {0, 0},
                      "Starter pack: no ads, 180 gems, 3 tickets", ShopProductNames::KRV_Starter);
    panel.PURCHASEDTextObject =
        &UiBuild::Label("Purchased", popup, {0, 330}, {900, 100}, "Starter pack: purchased")
             ->gameObject();
    // The amounts in these three captions are plain text, unlike the gem offer's, which reads them
    // from ShopCatalogue. A change of what a pack contains has to be made here too.
    panel.sPackButton =
        ProductButton(popup, "SPackButton", {0, 170}, "90 gems", ShopProductNames::KRV_GEM_90);
    panel.mPackButton =
        ProductButton(popup, "MPackButton", {0, 30}, "1070 gems", ShopProductNames::KRV_GEM_900);
    panel.lPackButton =
        ProductButton(popup, "LPackButton", {0, -110}, "3895 gems", ShopProductNames::KRV_GEM_2700);
    // The shop takes the ticket price from ClothTicketPanel, so both places that sell a ticket
    // charge the same.
    panel.clothTicketGemNumber = ClothTicketPanel::kTicketPrice;
    panel.clothTicketButton =
        OfferButton(panel, "ClothTicketButton", {0, -260}, "1 cloth ticket for gems");
    // Placed at -45 inside the button, on the same line that ProductButton uses for prices, so gem
    // and store prices line up.
    panel.clothTicketGemText = UiBuild::Label(
        "ClothTicketGems", &panel.clothTicketButton->gameObject(), {0, -45}, {540, 36}, "", 28);
    panel.clothTicketCount = UiBuild::Label("ClothTicketCount", popup, {0, -360}, {600, 60}, "");
    panel.restoreButton = OfferButton(panel, "RestoreButton", {0, -470}, "Restore purchases");
}

void EconomyPanels::FillClothTicketPanel(ClothTicketPanel& panel) {
    Animate(panel);
    panel.clothTicketCount =
        UiBuild::Label("ClothTicketCount", &panel.gameObject(), {0, 100}, {600, 80}, "");
    // This amount is plain text, so a new value of ClothTicketPanel::kTicketPrice has to be
    // carried over to the caption by hand.
    panel.getButton = OfferButton(panel, "GetButton", {0, -250}, "1 cloth ticket for 90 gems");
    panel.noThanksButton = OfferButton(panel, "NoThanksButton", {0, -450}, "No thanks");
}

// The panel must already know its offer, as the product is looked up from it. Amount and price
// come from the same catalogue entry: a product of 90 gems reads "Get 90 gems" and shows the price
// of that product.
void EconomyPanels::FillGemOfferPanel(GemOfferPanel& panel) {
    Animate(panel);
    const ShopProduct& product = ShopCatalogue(panel.offer().product);
    panel.iapButton = ProductButton(&panel.gameObject(), "IAPButton", {0, -250},
                                    "Get " + std::to_string(product.gems) + " gems", product.name);
    panel.noThanks = OfferButton(panel, "NoThanksButton", {0, -450}, "No thanks");
    ResumeLoadingWhenClosed(panel);
}
