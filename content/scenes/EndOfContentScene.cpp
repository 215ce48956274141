/*
 * Builds the closing screen in one pass. A chapter object gets the script whose GameWins() ends
 * the chapter, and the canvas gets a ToBeContinuedPanel whose fields are filled with the settings,
 * buttons and groups made here. AddMoreSeries then lays a hidden full-screen panel over the same
 * canvas, with a scrolling row that MakeTile extends one tile at a time. Continue, Play and the
 * panel's gameWins callback all lead to that one script, so it has to be created first.
 */
#include "content/scenes/EndOfContentScene.h"

#include "content/ContentPack.h"
#include "content/scenes/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "shell/base/chapter/SceneLoadingScript.h"
#include "story/ToBeContinuedPanel.h"
#include "story/moreseries/EpItem.h"
#include "story/moreseries/MoreSeriesPanel.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Vector2 kScreen{UiBuild::kReferenceWidth, UiBuild::kReferenceHeight};
constexpr Vector2 kWideButton{560, 120};
constexpr Vector2 kTileSize{300, 300};
constexpr float kTileStep = 320;
constexpr Color kTileViewColor{1, 1, 1, 0.06f};
constexpr Color kBarColor{1, 1, 1, 0.25f};
constexpr Color kHandleColor{1, 1, 1, 0.8f};

// A series tile: its picture, its name under it, and itself the button. Tiles stand in a row
// from the left of the scrolled content, which grows with them.
GameObject* MakeTile(engine::Transform* parent) {
    // The count is taken before the button joins the same parent, so it is the new tile's index.
    // For the third tile made is 2, its x is 320 * 2.5 = 800 and the row becomes 960 wide.
    const auto made = static_cast<float>(parent->childCount());
    engine::Button* button = UiBuild::LabelledButton("SeriesTile", &parent->gameObject(),
                                                     {kTileStep * (made + 0.5f), 0}, kTileSize, "");
    auto* rect = engine::RectTransform::Of(button->gameObject());
    // Anchored to the row's left edge, a tile keeps its place when the row widens; with a centre
    // anchor, adding a tile would shift the earlier ones.
    rect->SetAnchors({0, 0.5f}, {0, 0.5f});
    auto* row = engine::RectTransform::Of(parent->gameObject());
    row->SetSizeDelta({kTileStep * (made + 1), row->sizeDelta().y});
    auto* tile = button->gameObject().AddComponent<MoreSeries::EpItem>();
    tile->button = button;
    tile->image = button->gameObject().GetComponent<engine::Image>();
    tile->nameText = button->gameObject().GetComponentInChildren<engine::Text>();
    return &button->gameObject();
}

MoreSeries::MoreSeriesPanel* AddMoreSeries(GameObject* canvas, SceneLoadingScript* script) {
    GameObject* object =
        UiBuild::Picture("MoreSeriesPanel", canvas, {0, 0}, kScreen, Color{0.12f, 0.1f, 0.18f, 1});
    auto* panel = object->AddComponent<MoreSeries::MoreSeriesPanel>();
    panel->panelGroup = object->AddComponent<engine::CanvasGroup>();
    panel->bjImage = UiBuild::Picture("Background", object, {0, 300}, {1000, 700}, Color::White())
                         ->GetComponent<engine::Image>();
    panel->showSelectImage =
        UiBuild::Picture("Selected", object, {0, 300}, {500, 500}, Color::White())
            ->GetComponent<engine::Image>();
    // The mask cuts the row to 1000 units: three tiles take 960 and fit, a fourth makes 1280 and
    // needs scrolling.
    GameObject* view = UiBuild::Picture("TileView", object, {0, -300}, {1000, 320}, kTileViewColor);
    view->AddComponent<engine::RectMask>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    GameObject* tiles = UiBuild::Rect("Tiles", view, {0, 0}, {0, 320});
    auto* row = engine::RectTransform::Of(*tiles);
    row->SetAnchors({0, 0.5f}, {0, 0.5f});
    // With its pivot on the left edge, the row starts at width 0 and grows to the right only.
    row->SetPivot({0, 0.5f});
    row->SetAnchoredPosition({0, 0});
    scroll->content = row;
    GameObject* bar = UiBuild::Picture("TileScrollbar", object, {0, -480}, {1000, 24}, kBarColor);
    auto* scrollbar = bar->AddComponent<engine::Scrollbar>();
    GameObject* handle = UiBuild::Picture("Handle", bar, {0, 0}, {0, 0}, kHandleColor);
    // Pointer hits pass through the handle and land on the bar, which carries the Scrollbar.
    handle->GetComponent<engine::Image>()->raycastTarget = false;
    engine::RectTransform::Of(*handle)->FillParent();
    scrollbar->handleRect = engine::RectTransform::Of(*handle);
    scroll->horizontalScrollbar = scrollbar;
    panel->itemView = scroll;
    panel->itemParent = &tiles->transform();
    panel->itemPrefab = engine::Prefab(&MakeTile);
    // Play and Download share one place; with both active, Download, made later, would cover Play.
    panel->playButton =
        UiBuild::LabelledButton("PlayButton", object, {0, -600}, kWideButton, "Play");
    panel->downloadButton =
        UiBuild::LabelledButton("DownloadButton", object, {0, -600}, kWideButton, "Download");
    // Nothing is selected before the tiles are made.
    panel->playButton->gameObject().SetActive(false);
    panel->downloadButton->gameObject().SetActive(false);
    // The callback holds a bare pointer, so the chapter object must live as long as the panel can
    // call it.
    panel->gameWins = [script] { script->GameWins(); };
    panel->playButton->onClick.Add(script, [script] { script->GameWins(); });
    object->SetActive(false);
    return panel;
}

}  // namespace

void BuildEndOfContentScene(const ContentPack& pack) {
    auto* chapter = GameObject::Create("Chapter");
    auto* script = chapter->AddComponent<SceneLoadingScript>();

    // Order 0 keeps this canvas beneath the shell's overlay, which sorts at 10.
    GameObject* canvas = UiBuild::Canvas("ToBeContinued", 0);
    UiBuild::Picture("Background", canvas, {0, 0}, kScreen, Color{0.98f, 0.94f, 0.9f, 1});
    auto* panel = canvas->AddComponent<ToBeContinuedPanel>();
    panel->supportMail = pack.Settings().supportMail;
    panel->otherGameURL = pack.Settings().otherGameURL;
    UiBuild::Label("Title", canvas, {0, 600}, {960, 140}, "To be continued...", 64);
    UiBuild::Label("Line", canvas, {0, 460}, {960, 100},
                   "Lirae's story goes on in the next update.");

    engine::Button* more =
        UiBuild::LabelledButton("NewGameButton", canvas, {0, 250}, kWideButton, "More stories");
    more->onClick.Add(panel, [panel] { panel->NewGameURLButton(); });
    panel->newGameButton = &more->transform();

    // Both buttons hang under one group, so the panel can handle them through the single
    // shareGroup transform.
    GameObject* share = UiBuild::Rect("ShareGroup", canvas, {0, 80}, {1000, 120});
    UiBuild::LabelledButton("EmailButton", share, {-250, 0}, {460, 110}, "Write to us")
        ->onClick.Add(panel, [panel] { panel->EmailButton(); });
    UiBuild::LabelledButton("GameButton", share, {250, 0}, {460, 110}, "Our other game")
        ->onClick.Add(panel, [panel] { panel->GammeButton(); });
    panel->shareGroup = &share->transform();

    panel->coffeeButton =
        UiBuild::LabelledButton("CoffeeButton", canvas, {0, -100}, kWideButton, "Buy us a coffee");
    // Made after those buttons and 500 high around y -100, the thanks panel spans 150 to -350.
    // While shown it covers the coffee button and nearly all of the share row, but ends above
    // Continue, whose top edge is at -390.
    GameObject* thanks =
        UiBuild::Picture("CoffeePanel", canvas, {0, -100}, {900, 500}, Color{1, 1, 1, 1});
    UiBuild::Label("Thanks", thanks, {0, 100}, {860, 120}, "Thank you for the coffee!", 48);
    panel->chrresButton =
        UiBuild::LabelledButton("CloseButton", thanks, {0, -120}, {300, 110}, "Close");
    panel->coffeePanel = thanks;
    thanks->SetActive(false);

    panel->continueButton =
        UiBuild::LabelledButton("ContinueButton", canvas, {0, -450}, kWideButton, "Continue");
    // Where the player goes next is the scene's own binding: the chapter ends.
    panel->continueButton->onClick.Add(script, [script] { script->GameWins(); });
    // Added last, so that its opaque full-screen picture covers the controls above when it opens.
    panel->moreSeriesPanel = AddMoreSeries(canvas, script);
}
