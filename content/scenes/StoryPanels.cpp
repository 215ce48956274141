/*
 * Builds the controls inside the story panels and hands each one to its panel through the panel's
 * public fields. Each filler expects the panel's object and its title or caption to exist already;
 * it finds that text by name, then adds children under the panel. Some buttons are bound to panel
 * methods here, while others are only stored in a field. List entries and toasts are not built at
 * once: the panel gets a factory function wrapped as a prefab. The store-review prompt is the
 * exception, as it creates its own object and panel components.
 */
#include "content/scenes/StoryPanels.h"

#include <memory>
#include <string>

#include "content/ContentPack.h"
#include "content/scenes/UiBuild.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "story/BonusEpisodeItem.h"
#include "story/BonusEpisodePanel.h"
#include "story/GameFailPanel.h"
#include "story/GameWinsPanle.h"
#include "story/LevelPanel.h"
#include "story/review/AppStoreReviewPanel.h"
#include "story/review/FullMarksPanel.h"
#include "story/review/LowScorePanel.h"
#include "story/review/ScoringPanel.h"
#include "story/review/ScoringStarItem.h"

namespace StoryPanels {

namespace {

using engine::AnimatorParameterType;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Color kPageColor{1, 0.97f, 0.93f, 1};
constexpr Vector2 kWideButton{560, 120};
constexpr Vector2 kSmallButton{300, 110};
// The rating stars of the review prompt; the loop that places them subtracts 2 to centre five, so
// the two numbers change together.
constexpr int kStars = 5;
// The stars of the win panel, centred by subtracting 1 in AddStars, which likewise holds for three
// only.
constexpr int kStarCount = 3;

// The first text under an object the overlay made (its "Title" or "Caption").
engine::Text* NamedLabel(engine::Component& panel, const char* name) {
    // Looks at direct children only and stops at the first one with this name. The result is null
    // when no child matches or the match carries no text.
    for (const auto& child : panel.gameObject().children()) {
        if (child->name == name) return child->GetComponent<engine::Text>();
    }
    return nullptr;
}

// A looping idle state with these bool parameters, for the animated buttons.
std::shared_ptr<const engine::AnimatorController> ButtonController(
    const char* name, std::initializer_list<const char*> bools) {
    // Idle is the only state and no transition is added, so setting one of the bools never moves
    // the animator out of it. The parameters exist so that code setting them by name finds them
    // declared.
    auto controller = std::make_shared<engine::AnimatorController>(name);
    for (const char* parameter : bools)
        controller->AddParameter(parameter, AnimatorParameterType::Bool);
    // The states below are added to layer 0, so the layer has to be there first.
    controller->AddLayer("Base");
    controller->AddState(0, "Idle", 1, true);
    return controller;
}

// Adds an animator to the object and gives it the controller. The pointer is taken by value, so a
// caller may keep its own copy and use one controller for several objects.
engine::Animator* Animate(GameObject& object,
                          std::shared_ptr<const engine::AnimatorController> controller) {
    auto* animator = object.AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(std::move(controller));
    return animator;
}

// Places the win stars from left to right and stores their animators in that order. With three
// stars x runs -160, 0, 160, and the middle one sits 20 higher, at 400 instead of 380. All of them
// share one controller, but each has an animator of its own.
void AddStars(GameWinsPanle& panel) {
    auto controller = std::make_shared<engine::AnimatorController>("Star");
    controller->AddLayer("Base");
    controller->AddState(0, "Star", 1.2, true);
    for (int i = 0; i < kStarCount; ++i) {
        const float x = 160.0f * static_cast<float>(i - 1);
        GameObject* star =
            UiBuild::Picture("Star", &panel.gameObject(), {x, i == 1 ? 400.0f : 380.0f}, {90, 90},
                             Color{0.97f, 0.82f, 0.45f, 1});
        auto* image = star->GetComponent<engine::Image>();
        image->sprite = engine::Sprite::Named("star", {90, 90});
        // The stars are decoration, so they must not take presses meant for a control.
        image->raycastTarget = false;
        panel.starArray.emplace_back(Animate(*star, controller));
    }
}

// A follow button with its "taken" mark, which shows once the reward was paid.
engine::Button* FollowButton(GameObject* group, const char* name, float x, const std::string& label,
                             engine::Handle<GameObject>& icon) {
    engine::Button* button = UiBuild::LabelledButton(name, group, {x, 0}, {290, 90}, label);
    // The mark is a child of the button, centred 60 below the button's centre, so it moves and
    // hides with the button. The caller's handle is filled in here because the return value is
    // already used for the button.
    icon =
        &UiBuild::Label("Taken", &button->gameObject(), {0, -60}, {290, 40}, "+20 gems taken", 28)
             ->gameObject();
    return button;
}

// Copies the three addresses from the settings and builds the row of follow buttons. The buttons
// are 290 wide and 310 apart, which leaves gaps of 20 and makes a row of 910 inside the 940 wide
// group.
void AddFollowButtons(GameWinsPanle& panel, const GameSettings& settings) {
    panel.instagramURL = settings.instagramURL;
    panel.facebookURL = settings.facebookURL;
    panel.tiktokURL = settings.tiktokURL;
    GameObject* group = UiBuild::Rect("URLPanel", &panel.gameObject(), {0, -590}, {940, 100});
    panel.URLPanel = group;
    // The handlers capture this plain pointer, so they rely on the panel living as long as the
    // buttons, which sit under its own object.
    GameWinsPanle* wins = &panel;
    FollowButton(group, "InstagramButton", -310, "Follow: Instagram", panel.instagramIcon)
        ->onClick.Add(wins, [wins] { wins->InstagramURLButton(); });
    FollowButton(group, "FacebookButton", 0, "Follow: Facebook", panel.facebookIcon)
        ->onClick.Add(wins, [wins] { wins->FacebookURLButton(); });
    FollowButton(group, "TikTokButton", 310, "Follow: TikTok", panel.tiktokIcon)
        ->onClick.Add(wins, [wins] { wins->TicTokURLButton(); });
}

// The toast for a locked button: one message child per kind, in the panel's toast order.
GameObject* MakeToast(engine::Transform* parent) {
    GameObject* toast = UiBuild::Picture("FailedImage", &parent->gameObject(), {0, 60}, {700, 100},
                                         Color{0.15f, 0.12f, 0.2f, 0.9f});
    toast->GetComponent<engine::Image>()->raycastTarget = false;
    // Together with the picture's switched-off raycast target, this lets presses pass through the
    // toast to the buttons it covers while it shows.
    toast->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    UiBuild::Label("EpisodesLocked", toast, {0, 0}, {680, 90}, "Bonus episodes open with 15 crowns")
        ->color = Color::White();
    UiBuild::Label("DogLocked", toast, {0, 0}, {680, 90}, "The dog comes later in the story")
        ->color = Color::White();
    return toast;
}

// The crown offer: hidden until opened; its "Close" state hides it again when played through.
void AddCrownOffer(BonusEpisodePanel& panel) {
    GameObject* offer = UiBuild::Picture("GetCrownPanel", &panel.gameObject(), {0, 0}, {820, 760},
                                         Color{0.98f, 0.92f, 0.8f, 1});
    auto controller = std::make_shared<engine::AnimatorController>("GetCrownPanel");
    controller->AddLayer("Base");
    // Hidden loops as the resting state, while Open and Close are short states that play once.
    controller->AddState(0, "Hidden", 1, true);
    controller->AddState(0, "Open", 0.3);
    controller->AddState(0, "Close", 0.3);
    engine::Animator* animator = Animate(*offer, controller);
    // Switching the offer off discards the animator's state, so the next opening does not resume
    // in a Close that has already finished.
    animator->keepStateOnDisable = false;
    // The offer carries this animator itself, so the captured pointer refers to the very object
    // the event plays on.
    animator->AddStateEvent(
        "Close", 1, [offer] { offer->SetActive(false); }, 0, animator);
    panel.getCrownPanel = animator;
    UiBuild::Label("Title", offer, {0, 290}, {760, 100}, "Not enough crowns", 48);
    // This text and the two prices start empty because their values are known only when the offer
    // is opened.
    panel.crownCountText = UiBuild::Label("CrownCount", offer, {0, 170}, {760, 90}, "");
    panel.originalPriceText = UiBuild::Label("OriginalPrice", offer, {0, 60}, {760, 90}, "");
    panel.discountPriceText = UiBuild::Label("DiscountPrice", offer, {0, -50}, {760, 90}, "");
    panel.getCrownButton = UiBuild::LabelledButton("GetCrownButton", offer, {0, -200}, kWideButton,
                                                   "Buy the crowns with gems");
    panel.closeButton =
        UiBuild::LabelledButton("CloseButton", offer, {0, -320}, kSmallButton, "Close");
    // Starts switched off, which is also how the Close event leaves it.
    offer->SetActive(false);
}

// One entry of the bonus-episode list, placed below the entries made before it.
GameObject* MakeEpisodeEntry(engine::Transform* parent) {
    // The count is read before the new entry joins the parent, so the first entry gets y = 180,
    // the second -20 and the third -220. With entries 180 high, the step of 200 leaves a gap of
    // 20. Any other child put under this parent would push the entries down.
    const float y = 180 - 200.0f * static_cast<float>(parent->childCount());
    engine::Button* button =
        UiBuild::LabelledButton("Episode", &parent->gameObject(), {0, y}, {860, 180}, "");
    GameObject& entry = button->gameObject();
    auto* item = entry.AddComponent<BonusEpisodeItem>();
    item->selectButton = button;
    // The button's own picture doubles as the episode image, so setting the episode's sprite
    // changes the face of the button.
    item->episodeImage = entry.GetComponent<engine::Image>();
    // The entry is made inactive: its label is found among inactive objects too.
    item->episodeNameText = entry.GetComponentInChildren<engine::Text>(true);
    // The number and the word beside it share one group, so the whole price can be shown or hidden
    // at once. It is added after the name label is looked up, which leaves that label as the only
    // text the search can find.
    GameObject* price = UiBuild::Rect("CrownCountGroup", &entry, {280, -50}, {260, 60});
    item->crownCountText = UiBuild::Label("CrownCount", price, {-50, 0}, {120, 60}, "", 32);
    UiBuild::Label("Crowns", price, {60, 0}, {140, 60}, "crowns", 32);
    item->crownCountGroup = price;
    return &entry;
}

}  // namespace

// A head-up box names its text Caption, unlike the popups below, which use Title.
void FillLevelPanel(LevelPanel& panel) {
    panel.levelText = NamedLabel(panel, "Caption");
}

void FillGameWinsPanle(GameWinsPanle& panel, const ContentPack& pack) {
    // A pack may come without bonus episodes; the panel then keeps the config it was created with.
    if (pack.BonusEpisodes()) panel.bonusEpisodeConfig = *pack.BonusEpisodes();
    panel.rewardedAdUnitId = pack.Settings().ads.rewardedAdUnitId;
    panel.levelText = NamedLabel(panel, "Title");
    AddStars(panel);

    GameObject* money = UiBuild::Rect("MoneyGroup", &panel.gameObject(), {0, 140}, {500, 100});
    panel.moneyGroup = &money->transform();
    UiBuild::Label("Money", money, {-120, 0}, {220, 100}, "Money");
    // Created with an empty caption, so no localisation term is attached that could replace the
    // amount set later.
    panel.plusManeyText = UiBuild::Label("PlusMoney", money, {120, 0}, {220, 100}, "", 48);
    panel.ADGroup = UiBuild::Rect("ADGroup", &panel.gameObject(), {0, -40}, {620, 200});

    GameWinsPanle* wins = &panel;
    engine::Button* episode = UiBuild::LabelledButton("EpisodeButton", &panel.gameObject(),
                                                      {-240, -190}, kSmallButton, "Bonus episodes");
    // The episode and dog buttons get no handler here; they are only stored in the panel, each
    // with the animator that sits on the same object.
    panel.episodeButton = episode;
    panel.episodeAni =
        Animate(episode->gameObject(),
                ButtonController("EpisodeButton", {"OnUnlock", "Unlock", "UnlockLoop"}));
    engine::Button* dog = UiBuild::LabelledButton("DogButton", &panel.gameObject(), {240, -190},
                                                  kSmallButton, "Visit the dog");
    panel.dogButton = dog;
    panel.dogAni = Animate(dog->gameObject(), ButtonController("DogButton", {"OnUnlock", "Loop"}));

    // Never both at once, except when no rewarded advertisement can show: so they do not overlap.
    engine::Button* rewarded =
        UiBuild::LabelledButton("ADButton", &panel.gameObject(), {0, -320}, kWideButton,
                                "Watch an ad: 750 money and a crown");
    // At y = -320 and 120 high this button spans -260 to -380, and the plain one at -450 spans
    // -390 to -510, so 10 units separate them when both show.
    rewarded->onClick.Add(wins, [wins] { wins->PlusMoneyButton150X5(); });
    // The panel takes this choice and the plain one as objects rather than buttons, since their
    // handlers are already bound here.
    panel.ADButton = &rewarded->gameObject();
    engine::Button* plain = UiBuild::LabelledButton("ContinueButton", &panel.gameObject(),
                                                    {0, -450}, kWideButton, "Collect 150 money");
    plain->onClick.Add(wins, [wins] { wins->PlusMoneyButton150X1(); });
    panel.coutinueButton = &plain->gameObject();

    AddFollowButtons(panel, pack.Settings());

    // Made last, so toasts are drawn over every control added above. The layer itself has no
    // graphic and so takes no presses.
    GameObject* toasts = UiBuild::Fill("Toasts", &panel.gameObject());
    panel.failedToast.purchaseFailedParent = &toasts->transform();
    panel.failedToast.failedImageObject = engine::Prefab(&MakeToast);
}

void FillGameFailPanel(GameFailPanel& panel) {
    panel.levelText = NamedLabel(panel, "Title");
    GameObject* shine = UiBuild::Picture("Shine", &panel.gameObject(), {0, 60}, {420, 420},
                                         Color{1, 0.9f, 0.6f, 0.5f});
    shine->GetComponent<engine::Image>()->raycastTarget = false;
    // Siblings are drawn in order, so the shine has to come first to stay behind the title, which
    // already existed.
    shine->transform().SetAsFirstSibling();
    panel.shineImage = &shine->transform();
    // Only stored: no handler is added here, unlike the continue button of the win panel.
    panel.continueButton = UiBuild::LabelledButton("ContinueButton", &panel.gameObject(), {0, -450},
                                                   kWideButton, "Try again");
}

void FillBonusEpisodePanel(BonusEpisodePanel& panel, const ContentPack& pack) {
    if (pack.BonusEpisodes()) panel.config = *pack.BonusEpisodes();
    GameObject* list = UiBuild::Rect("Episodes", &panel.gameObject(), {0, 80}, {880, 600});
    panel.itemParent = &list->transform();
    // The list starts empty. Each entry is made by this function under itemParent, where its
    // position follows from the number of entries already there.
    panel.itemObject = engine::Prefab(&MakeEpisodeEntry);
    panel.continueButton = UiBuild::LabelledButton("ContinueButton", &panel.gameObject(), {0, -450},
                                                   kWideButton, "Back");
    // Comes last so that the offer is drawn over the list. Entries made later go inside the list
    // object and therefore stay beneath it.
    AddCrownOffer(panel);
}

void AddStoreReviewPrompt(GameObject* root, const ContentPack& pack) {
    GameObject* object = UiBuild::Picture("AppStoreReviewPanel", root, {0, 0},
                                          {UiBuild::kReferenceWidth, UiBuild::kReferenceHeight},
                                          Color{0, 0, 0, 0.6f});
    // Replaces the reference size given above, so the dimming covers the root even when the screen
    // has another aspect ratio.
    engine::RectTransform::Of(*object)->FillParent();
    auto* prompt = object->AddComponent<AppStoreReview::AppStoreReviewPanel>();
    prompt->_AppStoreURL = pack.Settings().appStoreURL;
    // The group sits on the prompt's root, so its alpha and input settings act on all three pages
    // together.
    prompt->canvasGroup = object->AddComponent<engine::CanvasGroup>();

    GameObject* stars = UiBuild::Picture("ScoringPanel", object, {0, 0}, {900, 600}, kPageColor);
    auto* scoring = stars->AddComponent<AppStoreReview::ScoringPanel>();
    UiBuild::Label("Title", stars, {0, 200}, {840, 100}, "Do you enjoy the story?", 48);
    UiBuild::Label("Hint", stars, {0, -180}, {840, 80}, "Press and slide across the stars", 32);
    for (int i = 0; i < kStars; ++i) {
        // With five stars x runs from -320 to 320 in steps of 160. Each area is 140 wide, so
        // neighbouring stars never overlap.
        GameObject* star =
            UiBuild::Rect("Star", stars, {160.0f * static_cast<float>(i - 2), 20}, {140, 140});
        auto* item = star->AddComponent<AppStoreReview::ScoringStarItem>();
        // The visible star is a child of the item's object and starts in the item's own unlit
        // colour. The rating number hangs under this picture and follows it if it is moved or
        // scaled.
        GameObject* picture = UiBuild::Picture("Image", star, {0, 0}, {130, 130},
                                               AppStoreReview::ScoringStarItem::kUnlit);
        picture->GetComponent<engine::Image>()->sprite = engine::Sprite::Named("star", {130, 130});
        UiBuild::Label("Rating", picture, {0, -90}, {140, 40}, std::to_string(i + 1), 30);
        // A tap on one star rates too, for players (and the terminal) that do not slide.
        picture->AddComponent<engine::Button>()->onClick.Add(
            [panel = engine::Handle<AppStoreReview::ScoringPanel>(scoring), i] {
                // The index counts from 0 while the label counts from 1, so a tap on the star
                // marked 3 calls UpdateStars(2). The handle turns false once the scoring panel is
                // destroyed, and a late tap then does nothing.
                if (panel) panel->UpdateStars(i);
            });
        // Appended in loop order, so an item's place in the list equals the index its button
        // passes on.
        scoring->ScoringStarItems.emplace_back(item);
    }
    prompt->scoringPanel = scoring;

    // This page and the next have the same position and size as the scoring page, so whichever is
    // shown last in sibling order covers the others.
    GameObject* full = UiBuild::Picture("FullMarksPanel", object, {0, 0}, {900, 600}, kPageColor);
    auto* fullMarks = full->AddComponent<AppStoreReview::FullMarksPanel>();
    UiBuild::Label("Text", full, {0, 150}, {840, 200},
                   "Thank you! Would you rate the story on the store?");
    fullMarks->notNowButton =
        UiBuild::LabelledButton("NotNowButton", full, {-220, -180}, kSmallButton, "Not now");
    fullMarks->reviewButton =
        UiBuild::LabelledButton("ReviewButton", full, {220, -180}, kSmallButton, "Rate it");
    prompt->fullMarksPanel = fullMarks;

    GameObject* low = UiBuild::Picture("LowScorePanel", object, {0, 0}, {900, 600}, kPageColor);
    auto* lowScore = low->AddComponent<AppStoreReview::LowScorePanel>();
    UiBuild::Label("Text", low, {0, 150}, {840, 200}, "Thank you for your rating!");
    lowScore->okayButton =
        UiBuild::LabelledButton("OkayButton", low, {0, -180}, kSmallButton, "Okay");
    prompt->lowScorePanel = lowScore;
}

}  // namespace StoryPanels
