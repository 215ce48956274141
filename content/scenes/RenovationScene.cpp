/*
 * Builds the renovation house and the screen that sells its pieces. BuildHouse walks the content's
 * areas and goods, giving each area a row and a camera and each goods a slot with two hidden
 * designs, and collects them in a RenovationController in content order. BuildScreen makes the
 * upgrade and choice panels and stores their controls in RenovationInit. The two halves meet in
 * that screen's renovationController field. The house canvas sorts at 0 and the screen at 1, so
 * the panels lie over the house.
 */
#include "content/scenes/RenovationScene.h"

#include <string>

#include "content/scenes/SpriteCaption.h"
#include "content/scenes/UiBuild.h"
#include "content/scenes/ViewCaption.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/world/Camera.h"
#include "engine/world/CameraBrain.h"
#include "engine/world/VirtualCamera.h"
#include "minigames/renovation/RenovationArea.h"
#include "minigames/renovation/RenovationController.h"
#include "minigames/renovation/RenovationGoods.h"
#include "minigames/renovation/RenovationInit.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Color kWall{0.96f, 0.93f, 0.88f, 1};
constexpr Color kPanel{1, 0.98f, 0.92f, 1};
constexpr float kAreaTop = 560;
// Rows are 300 high, so this step leaves 30 between them; the first three stand at y 560, 230 and
// -100.
constexpr float kAreaStep = 330;
// Goods are 220 wide, which leaves 30 between neighbours.
constexpr float kGoodsStep = 250;
constexpr Vector2 kDesignSize{220, 140};

RenovationABData Design(const RenovationContent::Design& design, GameObject* slot) {
    GameObject* object = UiBuild::Picture(design.name, slot, {0, 0}, kDesignSize, Color::White());
    object->GetComponent<engine::Image>()->sprite = engine::Sprite::Named(design.name, kDesignSize);
    // Both designs of a goods lie on the same spot, so each starts hidden; two active ones would
    // overlap.
    object->SetActive(false);
    return {engine::Sprite::Named(design.name), object, design.locked};
}

// The house: an area a row, its goods side by side, each goods' designs at one place.
RenovationController* BuildHouse(const RenovationContent& content) {
    GameObject* canvas = UiBuild::Canvas("House", 0);
    UiBuild::Picture("Background", canvas, {0, 0},
                     {UiBuild::kReferenceWidth, UiBuild::kReferenceHeight}, kWall);
    GameObject* world = GameObject::Create("World");
    GameObject* eye = GameObject::Create("Main Camera", &world->transform());
    eye->tag = "MainCamera";
    eye->AddComponent<engine::Camera>();
    eye->AddComponent<engine::CameraBrain>();
    auto* controller =
        GameObject::Create("RenovationController")->AddComponent<RenovationController>();
    float y = kAreaTop;
    for (const RenovationContent::Area& entry : content.areas) {
        GameObject* row = UiBuild::Rect(entry.name, canvas, {0, y}, {1000, 300});
        UiBuild::Label("Title", row, {0, 120}, {900, 60}, entry.title, 36);
        auto* area = row->AddComponent<RenovationArea>();
        GameObject* camera = GameObject::Create(entry.name + "Camera", &world->transform());
        // The camera's place follows its row: rows at y 560 and 230 give z 5.6 and 2.3.
        camera->transform().localPosition = {0, 2, y / 100};
        camera->AddComponent<engine::VirtualCamera>();
        // The camera starts switched off, and the area keeps its object in showCamera so that it
        // can be switched on.
        camera->SetActive(false);
        area->showCamera = camera;
        // Centres the goods on the row: three start at -250 and stand at -250, 0 and 250, while a
        // single one stands at 0.
        float x = -kGoodsStep * static_cast<float>(entry.goods.size() - 1) / 2;
        for (const RenovationContent::Goods& item : entry.goods) {
            GameObject* slot = UiBuild::Rect(item.name, row, {x, -20}, kDesignSize);
            auto* goods = slot->AddComponent<RenovationGoods>();
            // Without a price in the content, the value RenovationGoods starts with stays in
            // force.
            if (item.price) goods->price = *item.price;
            goods->aData = Design(item.a, slot);
            goods->bData = Design(item.b, slot);
            area->renovationGoods.emplace_back(goods);
            x += kGoodsStep;
        }
        controller->renovationAreas.emplace_back(area);
        y -= kAreaStep;
    }
    return controller;
}

// A design button: its thumbnail captioned, and the two lock badges.
engine::Button* DesignButton(GameObject* panel, const char* name, float x,
                             engine::Handle<engine::Image>& image,
                             engine::Handle<engine::GameObject>& adBadge,
                             engine::Handle<engine::GameObject>& ticketBadge) {
    // The button's own text is left empty because SpriteCaption receives it as its label. The
    // image and both badges go back through the reference parameters, so one call fills three
    // fields of the screen besides the returned button.
    engine::Button* button = UiBuild::LabelledButton(name, panel, {x, 40}, {400, 260}, "");
    GameObject* object = &button->gameObject();
    image = button->GetComponent<engine::Image>();
    auto* caption = object->AddComponent<SpriteCaption>();
    caption->picture = image;
    caption->label = object->GetComponentInChildren<engine::Text>();
    // The two badges occupy the same place under the thumbnail, so they are readable only one at a
    // time.
    adBadge = &UiBuild::Label("AD", object, {0, -100}, {380, 50}, "watch an ad", 28)->gameObject();
    ticketBadge =
        &UiBuild::Label("CT", object, {0, -100}, {380, 50}, "1 cloth ticket", 28)->gameObject();
    return button;
}

// Fills the screen's fields and binds no click handlers, so these fields are the only link between
// the buttons and RenovationInit. A new control needs a field there as well.
void BuildScreen(RenovationInit& screen, GameObject* canvas) {
    GameObject* upgrade = UiBuild::Picture("UpgradePanel", canvas, {0, -420}, {1000, 300}, kPanel);
    screen.upgradePanel = upgrade;
    UiBuild::Label("Caption", upgrade, {-250, 80}, {400, 70}, "Next piece", 36);
    screen.upgradeMoneyText = UiBuild::Label("Price", upgrade, {150, 80}, {300, 70}, "", 40);
    // This line and the next share one place and contradict each other, so one of them has to be
    // hidden once the price is known.
    screen.yesMoneyImage =
        &UiBuild::Label("YesMoney", upgrade, {0, 0}, {900, 60}, "You can afford it", 30)
             ->gameObject();
    screen.noMoneyImage =
        &UiBuild::Label("NoMoney", upgrade, {0, 0}, {900, 60}, "Not enough money", 30)
             ->gameObject();
    screen.upgradeButton =
        UiBuild::LabelledButton("UpgradeButton", upgrade, {0, -90}, {400, 100}, "Renovate");
    screen.backToStoryButton = UiBuild::LabelledButton("BackToStoryButton", canvas, {0, -780},
                                                       {560, 110}, "Back to the story");

    // Spans y -20 to -580 and is made after the upgrade panel at -270 to -570, so it covers that
    // panel completely when both are active. The way back, with its top edge at -725, stays free
    // below them.
    GameObject* select = UiBuild::Picture("SelectPanel", canvas, {0, -300}, {1000, 560}, kPanel);
    screen.selectPanel = select;
    UiBuild::Label("Title", select, {0, 220}, {900, 70}, "Choose a design", 40);
    screen.aButton =
        DesignButton(select, "AButton", -230, screen.aImage, screen.aADButton, screen.aCTButton);
    screen.bButton =
        DesignButton(select, "BButton", 230, screen.bImage, screen.bADButton, screen.bCTButton);
    screen.continueButton =
        UiBuild::LabelledButton("ContinueButton", select, {0, -200}, {400, 100}, "Buy");
}

}  // namespace

void BuildRenovationScene(const RenovationContent& content) {
    RenovationController* controller = BuildHouse(content);
    GameObject* canvas = UiBuild::Canvas("Renovation", 1);
    // The label sits at y 760, clear of the first row, whose top edge is at 710.
    canvas->AddComponent<ViewCaption>()->label =
        UiBuild::Label("View", canvas, {0, 760}, {900, 70}, "", 32);
    auto* screen = GameObject::Create("RenovationInit")->AddComponent<RenovationInit>();
    screen->renovationController = controller;
    BuildScreen(*screen, canvas);
}
