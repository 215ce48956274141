#include "content/scenes/EconomyPanels.h"

#include <string>

#include "content/scenes/UiBuild.h"
#include "economy/GemCountPanel.h"
#include "economy/MoneyPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Vector2 kIconSize{44, 44};
constexpr Vector2 kNumberSize{70, 50};

// An icon of the counter box; the screen reader names it by its picture.
engine::RectTransform* Icon(GameObject* box, const char* name, const char* picture, Vector2 at) {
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
        copy->AddComponent<engine::Image>()->raycastTarget = false;
        copy->SetActive(false);
        return copy;
    });
}

// Flights start at the centre of the screen.
engine::Transform* FlyLayer(GameObject* box, const char* name) {
    GameObject* canvas = &box->transform().parent()->gameObject();
    GameObject* layer = UiBuild::Rect(name, canvas, {0, 0}, {10, 10});
    return &layer->transform();
}

GameObject* MakePurchaseFailedToast(engine::Transform* parent) {
    GameObject* toast = UiBuild::Picture("PurchaseFailed", &parent->gameObject(), {0, 300},
                                         {700, 100}, Color{0.15f, 0.12f, 0.2f, 0.9f});
    toast->GetComponent<engine::Image>()->raycastTarget = false;
    toast->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    UiBuild::Label("Message", toast, {0, 0}, {680, 90}, "The purchase did not go through")->color =
        Color::White();
    return toast;
}

}  // namespace

void EconomyPanels::FillMoneyPanel(MoneyPanel& panel) {
    GameObject* box = &panel.gameObject();
    panel.moneyImagePosition = Icon(box, "MoneyIcon", "money", {-95, 0});
    panel.moneyNumberText = UiBuild::Label("MoneyNumber", box, {-35, 0}, kNumberSize, "0", 32);
    panel.crownImagePosition = Icon(box, "CrownIcon", "crowns", {30, 0});
    panel.crownNumberText = UiBuild::Label("CrownNumber", box, {90, 0}, kNumberSize, "0", 32);
    panel.moneySprite = engine::Sprite::Named("coin", kIconSize);
    panel.crownSprite = engine::Sprite::Named("crown", kIconSize);
    panel.flyIns.itemObject = FlyingPicture();
    panel.flyIns.itemParent = FlyLayer(box, "MoneyFlyIns");
}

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
    GameObject* toasts =
        UiBuild::Fill("PurchaseFailedToasts", &box->transform().parent()->gameObject());
    panel.failedToast.purchaseFailedParent = &toasts->transform();
    panel.failedToast.failedImageObject = engine::Prefab(&MakePurchaseFailedToast);
}
