/*
 * Builds three overlay panels and wires their parts into the fields of the panel components. Each
 * builder creates its root object inactive, adds the component, fills its fields and returns it,
 * so a panel is wired before anything activates it. Helpers make the repeated pieces: badges, tab
 * groups and chooser steps. List entries and the fly-in image are handed over as prefabs, whose
 * lambdas run later and so may capture only what outlives the builder.
 */
#include "content/scenes/WardrobePanels.h"

#include <string>

#include "content/scenes/UiBuild.h"
#include "economy/ADPapawPanel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "wardrobe/ChangeClothesPanel.h"
#include "wardrobe/ClothAndHandPanel.h"
#include "wardrobe/OutfitItem.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Color kDrawerColor{0.95f, 0.92f, 1, 0.97f};
constexpr Color kChooserColor{1, 0.97f, 0.93f, 1};
constexpr Color kCoinColor{1, 0.85f, 0.3f, 1};
constexpr Vector2 kDrawerSize{640, 1100};
constexpr Vector2 kTabSize{180, 110};
constexpr Vector2 kEntrySize{280, 110};
constexpr Vector2 kSlotSize{200, 320};

GameObject* Closed(GameObject* object) {
    object->SetActive(false);
    return object;
}

// A badge of a slot: a caption, and a price or grant beside it.
GameObject* Badge(const std::string& name, GameObject* slot, float y, const std::string& caption) {
    // The badge is a bare rect without a picture; deactivating it also hides its caption and the
    // price added under it later.
    GameObject* badge = UiBuild::Rect(name, slot, {0, y}, {180, 50});
    UiBuild::Label("Caption", badge, {0, 0}, {180, 50}, caption, 28);
    return Closed(badge);
}

engine::Text* Price(GameObject* badge) {
    return UiBuild::Label("Price", badge, {0, -30}, {180, 40}, "", 28);
}

// Lists grow in a column of two entries a row.
Vector2 EntryPlace(std::size_t made) {
    // Integer division picks the row and the remainder the column: entry 0 goes to (-145, 380), 1
    // to (145, 380), 2 to (-145, 260).
    return {made % 2 == 0 ? -145.0f : 145.0f, 380.0f - 120.0f * static_cast<float>(made / 2)};
}

// Makes the prefab of a list entry for either item type. The prefix is captured as a bare pointer
// and read when an entry is made, so pass a string literal or other text that outlives the prefab.
template <class Item>
engine::Prefab EntryTemplate(const char* prefix) {
    return engine::Prefab([prefix](engine::Transform* parent) {
        // Counted before the button is added, so the first entry of an empty list is number 0.
        // Other children put into the list would shift names and places.
        const std::size_t made = parent->childCount();
        engine::Button* button = UiBuild::LabelledButton(
            prefix + std::to_string(made), &parent->gameObject(), EntryPlace(made), kEntrySize, "");
        auto* item = button->gameObject().AddComponent<Item>();
        // Decided at compile time: the branch not taken is discarded, so the two item types need
        // not share field names.
        if constexpr (std::is_same_v<Item, ClothItem>) {
            item->clothButton = button;
            item->clothItemSprite = button->GetComponent<engine::Image>();
        } else {
            item->hairButton = button;
            item->hairItemSprite = button->GetComponent<engine::Image>();
        }
        item->nameText = button->gameObject().GetComponentInChildren<engine::Text>(true);
        return &button->gameObject();
    });
}

// A tab group of the drawer: its tab sticking out of the drawer's right edge, its counter and
// its list.
struct TabGroup {
    engine::Transform* group;
    engine::Button* tab;
    engine::Text* count;
    engine::RectTransform* list;
};

// The tab's centre lies half a drawer plus half a tab from the middle, 320 + 90 = 410, which puts
// its left edge flush with the drawer's right edge. The counter is the tab's child and moves with
// it.
TabGroup AddTabGroup(GameObject* drawer, const std::string& name, const std::string& caption,
                     float tabY) {
    GameObject* group = UiBuild::Fill(name, drawer);
    engine::Button* tab = UiBuild::LabelledButton(
        name + "Button", group, {kDrawerSize.x / 2 + kTabSize.x / 2, tabY}, kTabSize, caption);
    engine::Text* count = UiBuild::Label("Count", &tab->gameObject(), {0, -40}, {180, 40}, "", 28);
    // The list lies on the drawer's own background, so the top group's list hides the other's.
    UiBuild::Picture("Sheet", group, {0, 0}, kDrawerSize, kDrawerColor);
    GameObject* list = UiBuild::Rect(name + "List", group, {0, 0}, kDrawerSize);
    return {&group->transform(), tab, count, engine::RectTransform::Of(*list)};
}

}  // namespace

namespace WardrobePanels {

ClothAndHandPanel* AddClothAndHandPanel(GameObject* root,
                                        std::shared_ptr<const PlayerReloadingData> catalogue) {
    // The panel spans the screen's left part without a picture, so it takes no touches itself.
    GameObject* object = Closed(UiBuild::Rect("ClothAndHandPanel", root, {-540 + 400, 0},
                                              {800, UiBuild::kReferenceHeight}));
    auto* closet = object->AddComponent<ClothAndHandPanel>();
    closet->reloadingData = std::move(catalogue);
    // Anchored x 0 is the slid-out place, left of the screen; the authored place is slid in.
    GameObject* drawer = UiBuild::Rect("Drawer", object, {0, 0}, kDrawerSize);
    auto* drawerRect = engine::RectTransform::Of(*drawer);
    // With the anchor on the panel's left edge and the pivot on the drawer's right edge, the
    // anchored x is the distance of the drawer's right edge from the screen's left edge. At 640
    // the whole drawer shows; at 0 just the tabs beyond its edge remain.
    drawerRect->SetAnchorMin({0, 0.5f});
    drawerRect->SetAnchorMax({0, 0.5f});
    drawerRect->SetPivot({1, 0.5f});
    drawerRect->SetAnchoredPosition({kDrawerSize.x, 0});
    closet->selfPanel = drawerRect;
    closet->selfGroup = drawer->AddComponent<engine::CanvasGroup>();

    const TabGroup cloth = AddTabGroup(drawer, "Cloth", "Outfits", 120);
    closet->clothGropu = cloth.group;
    closet->clothButton = cloth.tab;
    closet->clothCountText = cloth.count;
    closet->clothItemParent = cloth.list;
    closet->clothItemObject = EntryTemplate<ClothItem>("Outfit");
    const TabGroup hair = AddTabGroup(drawer, "Hair", "Hairstyles", -20);
    closet->hairGropu = hair.group;
    closet->hairButton = hair.tab;
    closet->hairCountText = hair.count;
    closet->hairItemParent = hair.list;
    closet->hairItemObject = EntryTemplate<HairItem>("Hairstyle");

    // The tabs' own rects serve as the two image positions, so these follow the drawer as it
    // slides.
    closet->clothImagePosition = cloth.tab->GetComponent<engine::RectTransform>();
    closet->hairImagePosition = hair.tab->GetComponent<engine::RectTransform>();
    closet->clothImageSprite = engine::Sprite::Named("fly_outfit");
    closet->hairImageSprite = engine::Sprite::Named("fly_hair");
    // The icon's image is told to ignore touches, so that it does not block the buttons it passes
    // over.
    closet->FXImageObject = engine::Prefab([](engine::Transform* parent) {
        GameObject* image = UiBuild::Rect("FlyIn", &parent->gameObject(), {0, 0}, {120, 120});
        UiBuild::Rect("Glow", image, {0, 0}, {120, 120});
        UiBuild::Rect("Icon", image, {0, 0}, {100, 100})
            ->AddComponent<engine::Image>()
            ->raycastTarget = false;
        return image;
    });
    // Both effect objects hang under the panel, not the drawer, so sliding the drawer leaves them
    // in place.
    closet->followFX = Closed(UiBuild::Rect("FollowFX", object, {0, 0}, {10, 10}));
    closet->moveEndFX = Closed(UiBuild::Rect("MoveEndFX", object, {0, 0}, {10, 10}));
    return closet;
}

}  // namespace WardrobePanels

namespace {

template <class Step, class Slot>
Step* AddStep(GameObject* chooser, const std::string& name, const std::string& title) {
    GameObject* object = Closed(UiBuild::Fill(name, chooser));
    UiBuild::Label("Title", object, {0, 420}, {880, 100}, title, 48);
    auto* step = object->AddComponent<Step>();
    for (int i = 0; i < 4; ++i) {
        // Centres fall at -345, -115, 115 and 345; slots 200 wide leave gaps of 30 units.
        engine::Button* button =
            UiBuild::LabelledButton("Slot" + std::to_string(i), object,
                                    {-345.0f + 230.0f * static_cast<float>(i), 60}, kSlotSize, "");
        GameObject* slotObject = &button->gameObject();
        auto* slot = slotObject->AddComponent<Slot>();
        slot->selectButton = button;
        slot->showSpriteImage = button->GetComponent<engine::Image>();
        slot->nameText = slotObject->GetComponentInChildren<engine::Text>(true);
        engine::RectTransform::Of(*slot->nameText)->SetAnchoredPosition({0, 110});
        // The ad, ticket, money and gem badges share the place at -30, and the two crown badges
        // share -120. They start hidden; showing two at one place would draw them over each other.
        slot->adButtobObject = Badge("AD", slotObject, -30, "Watch an ad");
        slot->ctButtobObject = Badge("CT", slotObject, -30, "Cloth ticket");
        slot->moneyButtobObject = Badge("Money", slotObject, -30, "Money");
        slot->moneyCountText = Price(slot->moneyButtobObject.Get());
        slot->gemButtobObject = Badge("Gem", slotObject, -30, "Gems");
        slot->gemCountText = Price(slot->gemButtobObject.Get());
        slot->gemCrownObject = Badge("GemCrown", slotObject, -120, "+2 crowns");
        slot->adCrownObject = Badge("ADCrown", slotObject, -120, "+1 crown");
        step->cc_Items.emplace_back(slot);
    }
    step->nextStepButton =
        UiBuild::LabelledButton("NextButton", object, {0, -450}, {400, 130}, "Next");
    return step;
}

}  // namespace

namespace WardrobePanels {

// The background picture stops touches from reaching what lies behind it. The five steps fill the
// same area and start closed themselves, so a step has to be activated as well as the panel.
ChangeClothesPanel* AddChangeClothesPanel(GameObject* root,
                                          std::shared_ptr<const PlayerReloadingData> catalogue) {
    GameObject* object = Closed(
        UiBuild::Picture("ChangeClothesPanel", root, {0, -140}, {1000, 1100}, kChooserColor));
    auto* chooser = object->AddComponent<ChangeClothesPanel>();
    chooser->reloadingData = std::move(catalogue);
    chooser->outfitPanel = AddStep<OutfitPanel, OutfitItem>(object, "OutfitPanel", "Outfit");
    chooser->haircutPanel =
        AddStep<HaircutPanel, ChangeClothesItem>(object, "HaircutPanel", "Hairstyle");
    chooser->haircutColorPanel =
        AddStep<HaircutColorPanel, ChangeClothesItem>(object, "HaircutColorPanel", "Hair colour");
    chooser->makeupPanel = AddStep<MakeupPanel, ChangeClothesItem>(object, "MakeupPanel", "Makeup");
    chooser->necklacePanel =
        AddStep<NecklacePanel, ChangeClothesItem>(object, "NecklacePanel", "Necklace");
    return chooser;
}

// The band covers heights 500 to 620, and the chooser's top edge is at -140 + 550 = 410, so the
// two do not overlap.
ADPapawPanel* AddADPapawPanel(GameObject* root) {
    // A band above the chooser without a picture: only the bubble takes touches.
    GameObject* object = Closed(UiBuild::Rect("ADPapawPanel", root, {0, 560}, {700, 120}));
    auto* bubble = object->AddComponent<ADPapawPanel>();
    bubble->btn_adsCoin =
        UiBuild::LabelledButton("AdsCoinButton", object, {0, 0}, {220, 90}, "+1000 coins");
    GameObject* coin = UiBuild::Picture("Coin", &bubble->btn_adsCoin->gameObject(), {-85, 0},
                                        {50, 50}, kCoinColor);
    // The coin lies over the button's left end; without this it would take the taps that land on
    // it.
    coin->GetComponent<engine::Image>()->raycastTarget = false;
    bubble->moneyImage = engine::RectTransform::Of(*coin);
    return bubble;
}

}  // namespace WardrobePanels
