/*
 * Builds the persistent canvas that lies over the scenes' own. AddPanels makes the head-up boxes
 * and popups and lists them in the UIManager's UIGroup; those made in this file go through
 * PanelObject, so they start closed and carry their UIName as object name. Fillers from other
 * namespaces add many of the controls. The network notice, guide mask, developer panel and boot
 * bar stay outside UIGroup. Later siblings draw over earlier ones, so the order of calls in
 * BuildShellOverlay and the reordering at the end of AddPanels decide what covers what.
 */
#include "content/scenes/ShellOverlay.h"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "content/ContentPack.h"
#include "content/scenes/EconomyPanels.h"
#include "content/scenes/StoryPanels.h"
#include "content/scenes/UiBuild.h"
#include "content/scenes/WardrobePanels.h"
#include "economy/ADPapawPanel.h"
#include "economy/ClothTicketPanel.h"
#include "economy/GemCountPanel.h"
#include "economy/GemOfferPanel.h"
#include "economy/IAPShopPanel.h"
#include "economy/MoneyPanel.h"
#include "economy/StarterPackPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/platform/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "minigames/renovation/GoRenovationPanel.h"
#include "shell/LanguageTable.h"
#include "shell/VolumePanel.h"
#include "shell/base/guide/GuideMaskPanel.h"
#include "shell/base/ui/UIManager.h"
#include "shell/base/ui/UIName.h"
#include "shell/debug/DebugPanel.h"
#include "shell/debug/DebugPanelSceneNameItem.h"
#include "shell/network/NetworkDetectionPanel.h"
#include "shell/scenes/LoadingScene.h"
#include "shell/scenes/StartLoadingPanel.h"
#include "story/BonusEpisodePanel.h"
#include "story/GameFailPanel.h"
#include "story/GameWinsPanle.h"
#include "story/LevelPanel.h"
#include "wardrobe/ChangeClothesPanel.h"
#include "wardrobe/ClothAndHandPanel.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Above every scene's own canvas.
constexpr int kOverlaySortingOrder = 10;
// Below the button a guide lifts, above every panel.
constexpr int kGuideMaskSortingOrder = GuideMaskPanel::kButtonSortingOrder - 1;

constexpr Vector2 kScreen{UiBuild::kReferenceWidth, UiBuild::kReferenceHeight};
// The four head-up boxes stand at x -405, -135, 135 and 405, a step of 270, so this width leaves
// 20 between them.
constexpr Vector2 kHeadUpSize{250, 110};
constexpr float kHeadUpTop = 880;
constexpr Vector2 kPopupSize{960, 1300};
constexpr Vector2 kPopupButtonSize{500, 140};
constexpr Color kHeadUpColor{1, 1, 1, 0.9f};
constexpr Color kPopupColor{1, 0.97f, 0.93f, 1};

// The object's name comes from the UIName, and RaiseOffers later finds the offers by that name, so
// renaming the object would leave its popup unraised.
GameObject* PanelObject(GameObject* root, UIName name, Vector2 position, Vector2 size,
                        Color color) {
    GameObject* object =
        UiBuild::Picture(std::string(UINameToString(name)), root, position, size, color);
    object->SetActive(false);
    return object;
}

// A closed panel named after its member, listed with the manager.
template <class Panel>
Panel* AddPanel(UIManager& manager, GameObject* object) {
    auto* panel = object->AddComponent<Panel>();
    manager.UIGroup.emplace_back(panel);
    return panel;
}

// Suits a box whose only fixed content is a caption. The money, gem and volume boxes call
// PanelObject directly, because their contents are made elsewhere.
template <class Panel>
Panel* HeadUp(UIManager& manager, GameObject* root, UIName name, Vector2 position,
              const std::string& caption) {
    GameObject* object = PanelObject(root, name, position, kHeadUpSize, kHeadUpColor);
    UiBuild::Label("Caption", object, {0, 0}, kHeadUpSize, caption, 36);
    return AddPanel<Panel>(manager, object);
}

// Makes only the object and its texts; the caller adds the panel component. That split lets Popup
// and the offer table share it. An empty line leaves out the "Text" child, so code that looks for
// it must expect none.
GameObject* PopupObject(GameObject* root, UIName name, const std::string& title,
                        const std::string& line) {
    GameObject* object = PanelObject(root, name, {0, 0}, kPopupSize, kPopupColor);
    UiBuild::Label("Title", object, {0, 520}, {880, 120}, title, 56);
    if (!line.empty()) UiBuild::Label("Text", object, {0, 300}, {880, 200}, line);
    return object;
}

// The object with its title is finished before the panel component is added, so a filler that runs
// on the result finds the "Title" in place.
template <class Panel>
Panel* Popup(UIManager& manager, GameObject* root, UIName name, const std::string& title,
             const std::string& line) {
    return AddPanel<Panel>(manager, PopupObject(root, name, title, line));
}

// One offer popup: its panel, texts and how its controls are made.
struct OfferRow {
    // Used twice: to pick the row in AddOffer, and as the object name by which RaiseOffers finds
    // the popup.
    UIName name;
    const char* title;
    const char* line;
    // A plain function pointer hides the concrete panel type, so offers of different classes fit
    // in one constexpr table. It receives a popup object that already has its texts, adds the
    // component and controls, and returns the panel as its OfferPopup base.
    OfferPopup* (*add)(GameObject* object);
};

// The filler is a template argument rather than a captured value, so every instantiation is an
// ordinary function whose address fits OfferRow::add. Panel has to derive from OfferPopup for the
// return to compile.
template <class Panel, void (*Fill)(Panel&)>
OfferPopup* AddOffer(GameObject* object) {
    auto* panel = object->AddComponent<Panel>();
    Fill(*panel);
    return panel;
}

// The gem offers share one panel class and differ only in the Offer passed to its constructor. As
// a reference template argument, Which must name an object with static storage, such as
// GemOfferPanel's constants.
template <const GemOfferPanel::Offer& Which>
OfferPopup* AddGemOffer(GameObject* object) {
    auto* panel = object->AddComponent<GemOfferPanel>(Which);
    EconomyPanels::FillGemOfferPanel(*panel);
    return panel;
}

// The row order sets how the offers stack, because RaiseOffers lifts them one after another: the
// last row, Gems100DiscountPanel, ends up above the other five. The order in which AddPanels
// creates them does not affect this.
constexpr OfferRow kOffers[] = {
    {UIName::StarterPackPanel, "Starter pack", "No more ads, 180 gems and 3 cloth tickets.",
     &AddOffer<StarterPackPanel, &EconomyPanels::FillStarterPackPanel>},
    {UIName::IAPShopPanel, "Gem shop", "Gems for choices, outfits and offers.",
     &AddOffer<IAPShopPanel, &EconomyPanels::FillIAPShopPanel>},
    {UIName::ClothTicketPanel, "Cloth tickets", "Unlock an outfit without watching an ad.",
     &AddOffer<ClothTicketPanel, &EconomyPanels::FillClothTicketPanel>},
    {UIName::Gems180Panel, "180 gems", "A bag of gems for the next choices.",
     &AddGemOffer<GemOfferPanel::kGems180>},
    {UIName::Gems180DiscountPanel, "180 gems, discounted", "Today only.",
     &AddGemOffer<GemOfferPanel::kGems180Discount>},
    {UIName::Gems100DiscountPanel, "100 gems, discounted", "Out of gems?",
     &AddGemOffer<GemOfferPanel::kGems100Discount>},
};

// The offer popup of that name, from the table.
OfferPopup* AddOffer(UIManager& manager, GameObject* root, UIName name) {
    // A name needs a row in kOffers to become a popup; without one the result is null and nothing
    // is created or listed.
    for (const OfferRow& row : kOffers) {
        if (row.name != name) continue;
        OfferPopup* offer = row.add(PopupObject(root, row.name, row.title, row.line));
        manager.UIGroup.emplace_back(offer);
        return offer;
    }
    return nullptr;
}

// The shop and the offers open from other panels (the bonus list, the out-of-gems router), so
// they draw above every other panel.
void RaiseOffers(GameObject* root) {
    for (const OfferRow& row : kOffers) {
        // The child is remembered and moved only after the inner loop, because SetAsLastSibling
        // reorders the list being walked. A row whose popup was not created is skipped.
        GameObject* offer = nullptr;
        for (const auto& child : root->children()) {
            if (child->name == UINameToString(row.name)) offer = child.get();
        }
        if (offer != nullptr) offer->transform().SetAsLastSibling();
    }
}

// The sound switch: one button whose caption is the icon of the current state.
void AddVolumePanel(UIManager& manager, GameObject* root) {
    GameObject* object =
        PanelObject(root, UIName::VolumePanel, {405, kHeadUpTop}, kHeadUpSize, kHeadUpColor);
    auto* panel = AddPanel<VolumePanel>(manager, object);
    GameObject* switchObject = UiBuild::Fill("VolumeButton", object);
    // The button needs a graphic to receive presses, and a clear one leaves the head-up box behind
    // it visible.
    switchObject->AddComponent<engine::Image>()->color = Color::Clear();
    panel->volumeButtobn = switchObject->AddComponent<engine::Button>();
    // Both captions fill the same box, so the panel has to keep exactly one of them active to stay
    // readable.
    panel->Volume_on =
        &UiBuild::Label("Volume_on", switchObject, {0, 0}, kHeadUpSize, "Sound: on", 36)
             ->gameObject();
    panel->Volume_off =
        &UiBuild::Label("Volume_off", switchObject, {0, 0}, kHeadUpSize, "Sound: off", 36)
             ->gameObject();
}

// Panels enter UIGroup in the order of these calls, and the raising at the end changes only the
// drawing order. The money and gem panels are kept in variables because their fly-in layers are
// needed again once everything else exists.
void AddPanels(const ContentPack& pack, UIManager& manager, GameObject* root) {
    StoryPanels::FillLevelPanel(
        *HeadUp<LevelPanel>(manager, root, UIName::LevelPanel, {-405, kHeadUpTop}, "Level"));
    StoryPanels::FillGameWinsPanle(
        *Popup<GameWinsPanle>(manager, root, UIName::GameWinsPanle, "Chapter complete", ""), pack);
    StoryPanels::FillGameFailPanel(
        *Popup<GameFailPanel>(manager, root, UIName::GameFailPanel, "Chapter failed", ""));
    auto* money = AddPanel<MoneyPanel>(
        manager,
        PanelObject(root, UIName::MoneyPanel, {-135, kHeadUpTop}, kHeadUpSize, kHeadUpColor));
    EconomyPanels::FillMoneyPanel(*money);
    auto* renovation = Popup<GoRenovationPanel>(manager, root, UIName::GoRenovationPanel,
                                                "Renovation", "Make the flat your own.");
    // The glow is made after the title and text, so it is moved to the front of the child list to
    // draw behind them. The buttons come later still and draw over it: the upper one reaches y
    // -220, inside the glow's lower edge at -250.
    GameObject* glow = UiBuild::Rect("RadialImage", &renovation->gameObject(), {0, 0}, {500, 500});
    glow->transform().SetAsFirstSibling();
    renovation->radialImage = &glow->transform();
    renovation->continueButton = UiBuild::LabelledButton(
        "ContinueButton", &renovation->gameObject(), {0, -290}, kPopupButtonSize, "Renovate now");
    renovation->skipButton = UiBuild::LabelledButton("SkipButton", &renovation->gameObject(),
                                                     {0, -450}, kPopupButtonSize, "Not now");
    AddOffer(manager, root, UIName::StarterPackPanel);

    auto* gems = AddPanel<GemCountPanel>(
        manager,
        PanelObject(root, UIName::GemCountPanel, {135, kHeadUpTop}, kHeadUpSize, kHeadUpColor));
    EconomyPanels::FillGemCountPanel(*gems);
    // These offers follow the gem box in UIGroup, while the starter pack was listed before it.
    for (UIName offer : {UIName::IAPShopPanel, UIName::ClothTicketPanel, UIName::Gems180Panel,
                         UIName::Gems180DiscountPanel}) {
        AddOffer(manager, root, offer);
    }

    StoryPanels::FillBonusEpisodePanel(
        *Popup<BonusEpisodePanel>(manager, root, UIName::BonusEpisodePanel, "Bonus episodes", ""),
        pack);
    AddOffer(manager, root, UIName::Gems100DiscountPanel);

    // These adders make their own objects under the root and only return the panel, so listing it
    // with the manager is left to this function.
    manager.UIGroup.emplace_back(WardrobePanels::AddClothAndHandPanel(root, pack.Wardrobe()));
    manager.UIGroup.emplace_back(WardrobePanels::AddChangeClothesPanel(root, pack.Wardrobe()));
    manager.UIGroup.emplace_back(WardrobePanels::AddADPapawPanel(root));
    AddVolumePanel(manager, root);
    // Has to run after all the panels are made: one added to the root below this call would draw
    // over the offers.
    RaiseOffers(root);
    // Fly-ins and the purchase-failed toast play over the offers that grant or sell.
    money->flyIns.itemParent->SetAsLastSibling();
    // Each of these calls puts its object on top of the one before, so the toast ends above both
    // fly-in layers. The two panels must have been filled by now, since their parents are
    // dereferenced here.
    gems->flyIns.itemParent->SetAsLastSibling();
    gems->failedToast.purchaseFailedParent->SetAsLastSibling();
}

// Unlike the panels, the boot screen is left active and is not listed with the manager, so it is
// visible from the moment the overlay exists.
void AddBootBar(GameObject* root) {
    GameObject* object =
        UiBuild::Picture("StartLoadingPanel", root, {0, 0}, kScreen, Color{0.2f, 0.15f, 0.25f, 1});
    auto* bar = object->AddComponent<StartLoadingPanel>();
    UiBuild::Label("Title", object, {0, 200}, {900, 160}, "Story", 80)->color = Color::White();
    GameObject* sliderObject = UiBuild::Picture("LoadingSlider", object, {0, -600}, {800, 40},
                                                Color{0.4f, 0.35f, 0.45f, 1});
    auto* slider = sliderObject->AddComponent<engine::Slider>();
    // A progress display: dragging it does nothing.
    slider->interactable = false;
    GameObject* fill = UiBuild::Fill("Fill", sliderObject);
    fill->AddComponent<engine::Image>()->color = Color{1, 0.8f, 0.9f, 1};
    // The fill only displays progress, so it takes no pointer hits.
    fill->GetComponent<engine::Image>()->raycastTarget = false;
    // The slider shows its value by resizing this rectangle, so without it the bar would stay at
    // one length.
    slider->fillRect = engine::RectTransform::Of(*fill);
    bar->loadingSlider = slider;
}

void AddNetworkWatchdog(GameObject* root) {
    GameObject* object = UiBuild::Picture("NetworkDetectionPanel", root, {0, 0}, {kScreen.x, 300},
                                          Color{0.1f, 0.1f, 0.1f, 0.9f});
    auto* watchdog = object->AddComponent<NetworkDetectionPanel>();
    // One group over the whole notice lets the watchdog treat background and message together. The
    // object itself is left active, unlike the closed panels.
    watchdog->group = object->AddComponent<engine::CanvasGroup>();
    UiBuild::Label("Message", object, {0, 0}, {1000, 240},
                   "No network connection. The story waits until you are back online.")
        ->color = Color::White();
}

// The mask has to lie between the panels and the one button a guide lifts, which sibling order
// alone cannot do. Its nested canvas therefore overrides the sorting and takes the order just
// below GuideMaskPanel::kButtonSortingOrder, so the lifted button is drawn and pressed above the
// dark layer.
void AddGuideMask(GameObject* root) {
    GameObject* layer = UiBuild::Fill("GuideMaskPanel", root);
    auto* canvas = layer->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kGuideMaskSortingOrder;
    // A nested canvas needs its own raycaster; without it the mask would not catch presses meant
    // for the panels beneath.
    layer->AddComponent<engine::GraphicRaycaster>();
    auto* guide = layer->AddComponent<GuideMaskPanel>();
    GameObject* mask = UiBuild::Fill("Mask", layer);
    mask->AddComponent<engine::Image>()->color = Color{0, 0, 0, 0.7f};
    // The group sits on the mask rather than on the layer, and the hand is a child of the mask, so
    // both fade together.
    guide->group = mask->AddComponent<engine::CanvasGroup>();
    GameObject* hand = UiBuild::Picture("Hand", mask, {0, 0}, {120, 120}, Color::White());
    guide->handBase = engine::RectTransform::Of(*hand);
}

// One scene entry; entries fill two columns in the order they are made.
GameObject* MakeSceneEntry(engine::Transform* parent) {
    GameObject* list = &parent->gameObject();
    // Read before the button is added to the same list, so it is the new entry's index.
    const int made = static_cast<int>(parent->childCount());
    // The ten letters, the longest int and the closing zero come to 22 characters, so the name is
    // never cut.
    char name[24];
    std::snprintf(name, sizeof name, "SceneEntry%02d", made);
    // Even indexes go left and odd ones right, and the integer division gives the row. Entry 5
    // lands at x 250 in row 2, y 250. The list is 1000 high, so ten rows, or twenty entries, fit
    // before they run out at the bottom.
    const Vector2 position{made % 2 == 0 ? -250.0f : 250.0f,
                           450.0f - 100.0f * static_cast<float>(made / 2)};
    engine::Button* button = UiBuild::LabelledButton(name, list, position, {460, 80}, "");
    auto* item = button->gameObject().AddComponent<DebugPanelSceneNameItem>();
    item->sceneButton = button;
    item->nameText = button->gameObject().GetComponentInChildren<engine::Text>();
    return &button->gameObject();
}

// DebugPanel sits on the outer layer while debugPanel points at the inner body, so closing the
// body leaves the component and the open button in place. The open and close buttons are handed
// over as fields; the three tool buttons are bound here.
void AddDebugPanel(const ContentPack& pack, GameObject* root) {
    GameObject* object = UiBuild::Fill("DebugPanel", root);
    auto* debug = object->AddComponent<DebugPanel>();
    debug->nameConfig = pack.Chapters();
    debug->openButton =
        UiBuild::LabelledButton("OpenDebugButton", object, {-430, -900}, {200, 90}, "Open debug");

    // Made after the open button, so the opaque full-screen body covers that button while it is
    // open.
    GameObject* body = UiBuild::Picture("Body", object, {0, 0}, kScreen, Color{0.9f, 0.93f, 1, 1});
    debug->debugPanel = body;
    UiBuild::Label("Title", body, {0, 860}, {600, 100}, "Developer panel", 48);
    debug->closeButton =
        UiBuild::LabelledButton("CloseButton", body, {430, 860}, {180, 90}, "Close");

    debug->ADSText = UiBuild::Label("ADSText", body, {-250, 720}, {460, 90}, "");
    engine::Button* ads =
        UiBuild::LabelledButton("AdsButton", body, {250, 720}, {460, 90}, "Switch ads");
    // The handlers capture a bare pointer to the panel. Their buttons are children of the panel's
    // own object, so they do not outlive it.
    ads->onClick.Add(debug, [debug] { debug->ShowBanner(); });
    engine::Button* money =
        UiBuild::LabelledButton("MoneyButton", body, {-250, 600}, {460, 90}, "Add currency");
    money->onClick.Add(debug, [debug] { debug->MoneyButtion(); });
    engine::Button* test =
        UiBuild::LabelledButton("MaxDebugButton", body, {250, 600}, {460, 90}, "Ad test screen");
    test->onClick.Add(debug, [debug] { debug->MaxDebugButton(); });

    GameObject* languages =
        UiBuild::Picture("LanguageDropdown", body, {0, 480}, {600, 80}, Color{1, 1, 1, 1});
    auto* dropdown = languages->AddComponent<engine::Dropdown>();
    auto* caption = UiBuild::Fill("Caption", languages)->AddComponent<engine::Text>();
    caption->color = Color::Black();
    // The caption lies over the whole dropdown, so it must let presses through to the picture that
    // carries the control.
    caption->raycastTarget = false;
    dropdown->captionText = caption;
    std::vector<std::string> options;
    // Options are added in the table's order, so the chosen option's index is also the index into
    // LanguageTable::Languages().
    for (engine::SystemLanguage language : LanguageTable::Languages()) {
        options.emplace_back(engine::SystemLanguageName(language));
    }
    dropdown->AddOptions(options);
    // The caption was created without text, so it is refreshed once the options exist.
    dropdown->RefreshShownValue();
    debug->lDropdown = dropdown;

    GameObject* entries = UiBuild::Rect("SceneEntries", body, {0, -100}, {1000, 1000});
    debug->itemParent = &entries->transform();
    // Only the recipe is stored; an entry is made when the prefab is instantiated under
    // itemParent, and MakeSceneEntry places it by the children already there.
    debug->itemObject = engine::Prefab(&MakeSceneEntry);
}

}  // namespace

// The manager must exist before AddPanels fills its list. Whatever is added after that call comes
// later in the root's child list than the raised offers, so the review prompt, the network notice
// and the developer panel draw over them. The guide mask is placed by its own sorting order
// instead.
UIManager* BuildShellOverlay(const ContentPack& pack) {
    GameObject* root = UiBuild::Canvas("Overlay", kOverlaySortingOrder);
    // The overlay survives every scene load with the shell.
    GameObject::DontDestroyOnLoad(root);
    auto* manager = root->AddComponent<UIManager>();
    AddPanels(pack, *manager, root);
    StoryPanels::AddStoreReviewPrompt(root, pack);
    AddNetworkWatchdog(root);
    AddGuideMask(root);
    AddDebugPanel(pack, root);
    // Last, so that it covers everything until the first chapter is in.
    AddBootBar(root);
    return manager;
}
