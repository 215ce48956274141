/*
 * Builds the whole dog-care scene from a DogCareContent, with no scene file behind it.
 * BuildDogCareScene makes the yard first, because the controller, the care panels and the
 * timelines take their objects and the shared action label from the Yard value. The other helpers
 * create widgets through UiBuild and store them straight into the fields of the panel they serve.
 * Control comes back from the timelines by signal name: the intro's signal starts the visit, and
 * the end signal of a care timeline tells the panel that owns it to stop. Callbacks hold handles
 * and test them, so a signal that arrives after its target is gone does nothing.
 */
#include "content/scenes/DogCareScene.h"

#include <memory>
#include <string>
#include <vector>

#include "content/scenes/FillPercentLabel.h"
#include "content/scenes/SpriteCaption.h"
#include "content/scenes/UiBuild.h"
#include "content/scenes/ViewCaption.h"
#include "dogcare/DogFeedPanel.h"
#include "dogcare/DogInteractItem.h"
#include "dogcare/DogInteractPanel.h"
#include "dogcare/DogMainPanel.h"
#include "dogcare/DogMenuPanel.h"
#include "dogcare/DogSelectPanel.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/animation/TimelineAsset.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/CameraBrain.h"
#include "engine/world/VirtualCamera.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Color kGrass{0.85f, 0.95f, 0.8f, 1};
constexpr Color kPanel{1, 0.98f, 0.92f, 1};
constexpr Color kBadge{1, 0.9f, 0.5f, 1};
constexpr Color kBarColor{0.5f, 0.8f, 0.5f, 1};
constexpr Vector2 kPanelSize{1000, 480};
constexpr Vector2 kOptionSize{300, 180};
// Entries are 110 high, so a step of 125 leaves a gap of 15 between neighbours.
constexpr float kEntryTop = 100;
constexpr float kEntryStep = 125;
// Signal names tie the markers of a timeline asset to the callbacks bound on its director.
// Timeline() places and binds both names, and StopAtEnd() binds the second one again, so each name
// has to stay the same in all those places.
constexpr const char* kBegin = "Begin";
constexpr const char* kEnd = "TimelineStop";

template <class T>
T* Add(GameObject* object) {
    return object->AddComponent<T>();
}

engine::RectTransform* RectOf(GameObject* object) {
    return engine::RectTransform::Of(*object);
}

// `name` is the role in the hierarchy and is shared by siblings, such as every "Basin", while
// `picture` is the content's own name and selects the sprite. The sprite is asked for at the size
// of the object.
GameObject* Named(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                  const std::string& picture) {
    GameObject* object = UiBuild::Picture(name, parent, position, size, Color::White());
    object->GetComponent<engine::Image>()->sprite = engine::Sprite::Named(picture, size);
    return object;
}

// A timeline of `seconds` that says `action` while it plays and then calls `end`.
engine::PlayableDirector* Timeline(GameObject* parent, const std::string& name, double seconds,
                                   engine::Text* actionLabel, const std::string& action) {
    GameObject* object = GameObject::Create(name, &parent->transform());
    auto* director = Add<engine::PlayableDirector>(object);
    auto asset = std::make_shared<engine::TimelineAsset>(name, seconds);
    // The begin signal sits at 0 and the end signal at the full length: for 3 seconds, at 0 and at
    // 3. The end signal is therefore the last thing the timeline reaches.
    asset->AddSignal(0, kBegin);
    asset->AddSignal(seconds, kEnd);
    director->SetPlayableAsset(asset);
    // The callbacks outlive this call, so they capture a handle they can test and a copy of the
    // text, not the raw pointer or the reference.
    const engine::Handle<engine::Text> label(actionLabel);
    director->BindSignal(
        kBegin,
        [label, action] {
            if (label) label->text = action;
        },
        object);
    // Empties the label that the begin signal filled. A care timeline gets a second callback on
    // this same signal from StopAtEnd, so both bindings have to be kept by the director.
    director->BindSignal(
        kEnd,
        [label] {
            if (label) label->text.clear();
        },
        object);
    return director;
}

// The priority is the caller's choice: the care view takes its own from the content, while the
// basin and kennel views start at DogSelectPanel's idle value.
engine::VirtualCamera* ViewCamera(GameObject* world, const std::string& name,
                                  engine::Vector3 position, int priority) {
    GameObject* object = GameObject::Create(name, &world->transform());
    object->transform().localPosition = position;
    auto* camera = Add<engine::VirtualCamera>(object);
    camera->priority = priority;
    return camera;
}

// What BuildYard hands to the later steps. The vectors keep the order of the content's lists, so
// an index means the same basin, kennel or food here as in the content.
struct Yard {
    std::vector<DogItemData> basins;
    std::vector<DogItemData> kennels;
    std::vector<DogFeedPanel::DogFeed> foods;
    engine::Text* action = nullptr;
};

// One scene object per basin and kennel at the same place (only the chosen one has a size),
// each basin holding every food, and the food beside the dog.
Yard BuildYard(const DogCareContent& content) {
    Yard yard;
    GameObject* canvas = UiBuild::Canvas("Yard", 0);
    UiBuild::Picture("Background", canvas, {0, 0},
                     {UiBuild::kReferenceWidth, UiBuild::kReferenceHeight}, kGrass);
    UiBuild::Label("Dog", canvas, {0, 320}, {900, 90}, "Your dog wags its tail.");
    yard.action = UiBuild::Label("Action", canvas, {0, 220}, {900, 90}, "");
    // The foods come before the basins because the basin loop below adds to yard.foods[i] and
    // needs those entries to exist.
    for (const std::string& name : content.foods) {
        DogFeedPanel::DogFeed food;
        food.dogFeedObject = Named("Food", canvas, {0, 120}, {200, 80}, name);
        // The effect is a text label, but the panel's field takes an object, so the label's game
        // object is stored.
        food.dogFeedFX =
            &UiBuild::Label("FoodEffect", canvas, {220, 120}, {200, 80}, "Yum!")->gameObject();
        yard.foods.push_back(food);
    }
    GameObject* basins = UiBuild::Rect("Basins", canvas, {-260, -40}, {300, 200});
    for (const std::string& name : content.basins) {
        GameObject* basin = Named("Basin", basins, {0, 0}, {300, 160}, name);
        // Both lists run in the same order, so yard.foods[f].dogBasinFeedObject[b] is food f lying
        // in basin b. With three foods and two basins this makes six objects, and
        // foods[1].dogBasinFeedObject[0] is the second food in the first basin.
        for (std::size_t i = 0; i < content.foods.size(); ++i) {
            yard.foods[i].dogBasinFeedObject.emplace_back(
                Named("BasinFood", basin, {0, 40}, {160, 60}, content.foods[i]));
        }
        // ChoicePanel labels its options from the same content list, so option i of the choice and
        // entry i here are the same basin. Sorting or filtering one of them alone would break that
        // match.
        yard.basins.push_back({&basin->transform(), engine::Sprite::Named(name)});
    }
    GameObject* kennels = UiBuild::Rect("Kennels", canvas, {260, -40}, {300, 260});
    for (const std::string& name : content.kennels) {
        GameObject* kennel = Named("Kennel", kennels, {0, 0}, {300, 240}, name);
        yard.kennels.push_back({&kennel->transform(), engine::Sprite::Named(name)});
    }
    return yard;
}

// One real camera with a brain, and three virtual cameras for it to choose from. DogMainPanel gets
// the basin and house cameras only; the care camera keeps the priority given here.
void BuildCameras(DogMainPanel& main, const DogCareContent& content, GameObject* canvas) {
    GameObject* world = GameObject::Create("World");
    GameObject* eye = GameObject::Create("Main Camera", &world->transform());
    eye->tag = "MainCamera";
    Add<engine::Camera>(eye);
    Add<engine::CameraBrain>(eye);
    ViewCamera(world, "CareCamera", {0, 2, -10}, content.careCameraPriority);
    // The two close views stand at x -3 and 3, on the same sides as the basins (-260) and kennels
    // (260) on the yard's canvas.
    main.basinCamera = ViewCamera(world, "BasinCamera", {-3, 1, -4}, DogSelectPanel::kCameraIdle);
    main.houseCamera = ViewCamera(world, "HouseCamera", {3, 1, -4}, DogSelectPanel::kCameraIdle);
    Add<ViewCaption>(canvas)->label = UiBuild::Label("View", canvas, {0, 420}, {900, 70}, "", 32);
}

// `bar` is the panel's own field, passed by reference and set here. The percent label watches the
// same image, so the number shown and the bar cannot come from different sources.
void PercentBar(GameObject* parent, const char* name, float x, const std::string& caption,
                engine::Handle<engine::Image>& bar) {
    GameObject* frame = UiBuild::Rect(name, parent, {x, 60}, {420, 60});
    GameObject* fill = UiBuild::Fill("Fill", frame);
    auto* image = Add<engine::Image>(fill);
    image->color = kBarColor;
    image->type = engine::Image::Type::Filled;
    // The bar is for show and must not catch taps.
    image->raycastTarget = false;
    bar = image;
    auto* percent = Add<FillPercentLabel>(frame);
    percent->bar = image;
    percent->caption = caption;
    percent->label = UiBuild::Label("Percent", frame, {0, 0}, {420, 60}, "", 34);
}

void BuildStatus(DogMainPanel& main, GameObject* canvas) {
    GameObject* status = UiBuild::Rect("StatusPanel", canvas, {0, 640}, {1000, 260});
    main.scheduleGroup = Add<engine::CanvasGroup>(status);
    PercentBar(status, "PlayBar", -250, "Play", main.interactImageFill);
    PercentBar(status, "FoodBar", 250, "Food", main.feedImageFill);
    // The timer row and the "misses you" text below are both centred at (-200, -60) and would
    // cover each other, so DogMainPanel gets them as separate objects that it can show in turn.
    GameObject* timer = UiBuild::Rect("Timer", status, {-200, -60}, {500, 80});
    main.timeTextObject = timer;
    UiBuild::Label("Caption", timer, {-120, 0}, {260, 80}, "Gems in", 34);
    main.stateTimeText = UiBuild::Label("TimeText", timer, {120, 0}, {220, 80}, "", 34);
    main.receiveTextObject = &UiBuild::Label("ReceiveText", status, {-200, -60}, {560, 80},
                                             "Your dog misses you: play with it and feed it", 30)
                                  ->gameObject();
    // The glow lies at the same centre as the collect button and is slightly larger, 340 by 110
    // against 320 by 90. It takes no raycasts, so a tap there is left to the button.
    GameObject* glow = UiBuild::Picture("RewardGlow", status, {300, -60}, {340, 110}, kBadge);
    glow->GetComponent<engine::Image>()->raycastTarget = false;
    main.rewardBase = Add<engine::CanvasGroup>(glow);
    // The button sits inside a group of its own, which lets the panel fade or block it without
    // touching the glow, whose group is rewardBase.
    GameObject* collect = UiBuild::Rect("Collect", status, {300, -60}, {320, 90});
    main.stateReceivePanel = Add<engine::CanvasGroup>(collect);
    main.stateReceiveButton =
        UiBuild::LabelledButton("CollectButton", collect, {0, 0}, {320, 90}, "Collect 3 gems");

    // Both slide out over the screen's edge: narrower than their slide.
    main.stateReceiveImage =
        RectOf(UiBuild::Picture("Paw", canvas, {480, 450}, {120, 120}, kBadge));
    UiBuild::Label("Label", &main.stateReceiveImage->gameObject(), {0, 0}, {120, 120}, "Paw", 30);
    // The badge covers x -540 to -450 and the paw above covers 420 to 540, so each lies against
    // its own side. Changing a width means moving the centre as well to keep the outer edge in
    // place.
    GameObject* badge = UiBuild::Picture("AdBadge", canvas, {-495, 450}, {90, 120}, kBadge);
    main.adImageGroup = RectOf(badge);
    UiBuild::Label("Caption", badge, {0, 25}, {90, 50}, "Ads", 26);
    main.adCountText = UiBuild::Label("AdCount", badge, {0, -25}, {90, 50}, "", 34);
}

// Gathers what the slide needs from one object and adds a CanvasGroup to it, so call it once per
// object. With `closeButton` false the closeButton field keeps its default; the care menu uses
// that, since it has a Leave button instead.
DogPanelTween SlidingPanel(GameObject* object, bool closeButton) {
    DogPanelTween tween;
    tween.panel = RectOf(object);
    tween.group = Add<engine::CanvasGroup>(object);
    if (closeButton) {
        tween.closeButton =
            UiBuild::LabelledButton("CloseButton", object, {400, 190}, {160, 80}, "Close");
    }
    return tween;
}

// A care panel that slides in with its title and close button.
template <class Panel>
GameObject* TitledSlidingPanel(Panel& panel, const char* title) {
    // The panel component sits on the sliding picture itself, so its own object is the one that
    // moves. Any Panel type with gameObject() and a dogPanelTween field fits.
    GameObject* object = &panel.gameObject();
    panel.dogPanelTween = SlidingPanel(object, true);
    UiBuild::Label("Title", object, {-100, 190}, {700, 80}, title, 40);
    return object;
}

// Runs `stop` on the panel, while it lives, when the timeline reaches its end signal.
template <class Panel, class Stop>
void StopAtEnd(engine::PlayableDirector& timeline, Panel& panel, Stop stop) {
    // The director lives under the "Timelines" object and not under the panel, so either may go
    // first. The handle lets the callback find out whether the panel is still there.
    const engine::Handle<Panel> self(&panel);
    timeline.BindSignal(
        kEnd,
        [self, stop] {
            if (self) stop(*self);
        },
        &panel);
}

// One interaction entry; entries stack in the order they are made.
GameObject* MakeInteractionEntry(engine::Transform* parent) {
    // The position comes from the number of entries already in the list: the first lands at 100,
    // the second at -25, the third at -150. The count has to be read before the button is created,
    // or the new entry would count itself and the whole list would sit 125 lower.
    const float y = kEntryTop - kEntryStep * static_cast<float>(parent->childCount());
    engine::Button* button =
        UiBuild::LabelledButton("Interaction", &parent->gameObject(), {0, y}, {900, 110}, "");
    GameObject* object = &button->gameObject();
    auto* item = Add<DogInteractItem>(object);
    item->dogInteractButton = button;
    GameObject* picture =
        UiBuild::Picture("Picture", object, {-380, 0}, {100, 100}, Color::White());
    // The picture lies on top of the button, so it lets taps through.
    picture->GetComponent<engine::Image>()->raycastTarget = false;
    item->dogInteractImage = picture->GetComponent<engine::Image>();
    auto* caption = Add<SpriteCaption>(object);
    caption->picture = item->dogInteractImage;
    // Looked up before the two badges below bring texts of their own, so that the search meets the
    // button's label and not a badge's.
    caption->label = object->GetComponentInChildren<engine::Text>();
    // The advertisement and gem badges share one place at the right of the entry. Each is a
    // separate object handed to the item, which can then show the one that fits the entry's lock.
    GameObject* ad = UiBuild::Rect("ADBadge", object, {330, 0}, {200, 90});
    UiBuild::Label("Text", ad, {0, 0}, {200, 90}, "Watch an ad", 30);
    item->dogInteractADButton = ad;
    GameObject* gem = UiBuild::Rect("GemBadge", object, {330, 0}, {200, 90});
    item->dogInteractGemText = UiBuild::Label("Price", gem, {-40, 0}, {100, 90}, "", 30);
    UiBuild::Label("Text", gem, {50, 0}, {100, 90}, "gems", 30);
    item->dogInteractGemButton = gem;
    return object;
}

// Fills the interaction panel. The entries themselves are not made here: the panel gets a prefab
// and a parent, plus one data record per interaction.
void BuildInteractions(DogInteractPanel& panel, const DogCareContent& content, Yard& yard,
                       GameObject* timelines) {
    GameObject* object = TitledSlidingPanel(panel, "Play with your dog");
    panel.itemParent = RectOf(UiBuild::Rect("List", object, {0, -40}, {960, 380}));
    // The prefab wraps a function, so each entry is built when the panel asks for a copy. The list
    // starts without children, which puts the first copy at the top.
    panel.itemObject = engine::Prefab(&MakeInteractionEntry);
    for (const DogCareContent::Interaction& interaction : content.interactions) {
        // The timeline is named by the key, and the action text is the label with dots after it: a
        // label "Fetch" would show as "Fetch..." while it plays.
        engine::PlayableDirector* timeline =
            Timeline(timelines, interaction.key, interaction.seconds, yard.action,
                     interaction.label + "...");
        // The key is copied into the callback because the content belongs to the caller and need
        // not outlive the build. It tells the panel which of its timelines has ended.
        StopAtEnd(*timeline, panel,
                  [key = interaction.key](DogInteractPanel& self) { self.TimelineStop(key); });
        // The record is filled by position, so this order has to follow the fields of the panel's
        // item data. Records keep the order of content.interactions.
        panel.itemDataArray.push_back({interaction.unlock, timeline,
                                       engine::Sprite::Named(interaction.label), interaction.gems});
    }
}

// `how` tells the player what the food costs and sits under the food's name, inside the button: at
// -60 with a height of 50 it ends at -85, within the button's lower edge at -90.
engine::Button* FoodButton(GameObject* panel, const char* name, float x, const std::string& food,
                           const std::string& how) {
    engine::Button* button = UiBuild::LabelledButton(name, panel, {x, -40}, kOptionSize, food);
    UiBuild::Label("How", &button->gameObject(), {0, -60}, {280, 50}, how, 28);
    return button;
}

// The place in content.foods decides how a food is paid for: 0 is free, 1 takes an advertisement,
// 2 takes gems. The indexing is unchecked, so the content must bring at least three foods.
void BuildFeeding(DogFeedPanel& panel, const DogCareContent& content, Yard& yard,
                  GameObject* timelines) {
    GameObject* object = TitledSlidingPanel(panel, "Feed your dog");
    panel.dogFeedButton = FoodButton(object, "FreeFood", -320, content.foods[0], "free");
    panel.dogFeedADButton = FoodButton(object, "ADFood", 0, content.foods[1], "watch an ad");
    panel.dogFeedGemButton = FoodButton(object, "GemFood", 320, content.foods[2], "gems");
    panel.dogFeedGemText =
        UiBuild::Label("Price", &panel.dogFeedGemButton->gameObject(), {0, 40}, {280, 50}, "", 30);
    panel.dogFeedImage = panel.dogFeedButton->GetComponent<engine::Image>();
    panel.dogFeedADImage = panel.dogFeedADButton->GetComponent<engine::Image>();
    panel.dogFeedGemImage = panel.dogFeedGemButton->GetComponent<engine::Image>();
    // The sprites use the same names as the food pictures in the yard, so a button and the food it
    // serves refer to the same picture.
    panel.dogFeedSprite = engine::Sprite::Named(content.foods[0]);
    panel.dogFeedADSprite = engine::Sprite::Named(content.foods[1]);
    panel.dogFeedGemSprite = engine::Sprite::Named(content.foods[2]);
    panel.dogFeedGemNumber = content.foodGems;
    // The panel is given the food list as it stands now, so BuildYard must already have put the
    // basin foods into it.
    panel.dogFeeds = yard.foods;
    // All foods share one timeline, which is why its text names no food and its stop call, unlike
    // that of the interactions, carries no key.
    engine::PlayableDirector* timeline =
        Timeline(timelines, "DogFeedTimeline", content.feedSeconds, yard.action, "Munch, munch...");
    StopAtEnd(*timeline, panel, [](DogFeedPanel& self) { self.TimelineStop(); });
    panel.dogFeedTimeline = timeline;
}

// The fields of one step of the choice (the basin's or the kennel's) that its panel fills.
struct ChoiceFields {
    // References and pointers into DogSelectPanel, so that ChoicePanel writes directly to the
    // panel's fields for either step. The options and images are pointers because C++ has no
    // arrays of references. BuildChoice fills the struct by position, and adObject and gemObject
    // have the same type: swapping them would compile and mix up the badges.
    engine::Handle<engine::RectTransform>& panel;
    engine::Handle<engine::Button>* options[3];
    engine::Handle<engine::Image>* images[3];
    engine::Handle<engine::GameObject>& adObject;
    engine::Handle<engine::GameObject>& gemObject;
    engine::Handle<engine::Text>& gemText;
    int& gemNumber;
    engine::Handle<engine::Button>& confirm;
};

// One step's panel: the free, advertisement and gem options, their lock badges and the confirm
// button. The option buttons are named as `prefix`, prefix + "AD" and prefix + "Gem".
void ChoicePanel(GameObject* canvas, const std::string& prefix, const std::string& title,
                 const std::vector<std::string>& items, int gems, const ChoiceFields& fields) {
    // For the prefix "Basin" this makes "BasinPanel" with "BasinButton", "BasinADButton" and
    // "BasinGemButton".
    GameObject* panel = UiBuild::Picture(prefix + "Panel", canvas, {0, -600}, kPanelSize, kPanel);
    fields.panel = RectOf(panel);
    UiBuild::Label("Title", panel, {0, 190}, {900, 80}, title, 40);
    const char* kinds[3] = {"Button", "ADButton", "GemButton"};
    // The three options stand at x -320, 0 and 320 and take items 0, 1 and 2 as captions, so
    // `items` needs at least three names. The index also picks the field that each button is
    // stored in.
    for (std::size_t i = 0; i < 3; ++i) {
        engine::Button* option = UiBuild::LabelledButton(
            prefix + kinds[i], panel, {-320.0f + 320.0f * static_cast<float>(i), -20}, kOptionSize,
            items[i]);
        *fields.options[i] = option;
        *fields.images[i] = option->GetComponent<engine::Image>();
    }
    // The badges hang below the option buttons and reach them through the fields, so the loop
    // above has to run first.
    fields.adObject = &UiBuild::Label("Lock", &(*fields.options[1])->gameObject(), {0, -60},
                                      {280, 50}, "watch an ad", 28)
                           ->gameObject();
    // The price and the word "gems" share one holder, so the panel can hide both by switching a
    // single object.
    GameObject* gem =
        UiBuild::Rect("Lock", &(*fields.options[2])->gameObject(), {0, -60}, {280, 50});
    fields.gemText = UiBuild::Label("Price", gem, {-50, 0}, {120, 50}, "", 28);
    UiBuild::Label("Text", gem, {50, 0}, {120, 50}, "gems", 28);
    fields.gemObject = gem;
    fields.gemNumber = gems;
    fields.confirm =
        UiBuild::LabelledButton("ConfirmButton", panel, {0, -180}, {400, 90}, "Confirm");
}

// Both steps of the choice live in one DogSelectPanel and share the hint. They differ only in
// prefix, title, content list, price and the set of fields passed in.
void BuildChoice(DogSelectPanel& select, GameObject* canvas, const DogCareContent& content) {
    GameObject* hint = UiBuild::Rect("ChoiceHint", canvas, {0, -220}, {1000, 90});
    UiBuild::Label("Text", hint, {0, 0}, {1000, 90}, "Choose one: the choice is for good", 40);
    select.onlyOneTextGroup = Add<engine::CanvasGroup>(hint);
    ChoicePanel(canvas, "Basin", "A basin for your dog", content.basins, content.basinGems,
                {select.basinPanel,
                 {&select.basinButton, &select.basinADButton, &select.basinGemButton},
                 {&select.basinImage, &select.basinADImage, &select.basinGemImage},
                 select.basinADObject,
                 select.basinGemObject,
                 select.basinGemText,
                 select.basinGemNumber,
                 select.basinOKButtin});
    // The same order of fields as for the basin. The braces make a temporary that only lives for
    // this call, which is enough because ChoicePanel keeps nothing of it.
    ChoicePanel(canvas, "House", "A kennel for your dog", content.kennels, content.kennelGems,
                {select.housePanel,
                 {&select.houseButton, &select.houseADButton, &select.houseGemButton},
                 {&select.houseImage, &select.houseADImage, &select.houseGemImage},
                 select.houseADObject,
                 select.houseGemObject,
                 select.houseGemText,
                 select.houseGemNumber,
                 select.houseOKButtin});
}

}  // namespace

// The order matters in a few places: the yard comes before everything that reads it, the
// controller before the cameras and status that fill it, and the menu before the care panels that
// are attached to it.
void BuildDogCareScene(const DogCareContent& content) {
    Yard yard = BuildYard(content);
    GameObject* canvas = UiBuild::Canvas("Care", 1);
    GameObject* controller = GameObject::Create("DogMainPanel");
    auto* main = Add<DogMainPanel>(controller);
    main->dogBasinArray = yard.basins;
    main->dogHouseArray = yard.kennels;
    BuildCameras(*main, content, canvas);
    BuildStatus(*main, canvas);

    // A parent for the care timelines outside the canvas, so that a panel's object can be switched
    // off without reaching the director that is playing for it.
    GameObject* timelines = GameObject::Create("Timelines");
    GameObject* menuObject = UiBuild::Picture("CareMenu", canvas, {0, -700}, {1000, 260}, kPanel);
    auto* menu = Add<DogMenuPanel>(menuObject);
    // The menu slides like the care panels but gets no close button; the player leaves it through
    // one of its own three.
    menu->dogPanelTween = SlidingPanel(menuObject, false);
    menu->interactButton =
        UiBuild::LabelledButton("InteractButton", menuObject, {-320, -20}, {280, 120}, "Play");
    menu->feedButton =
        UiBuild::LabelledButton("FeedButton", menuObject, {0, -20}, {280, 120}, "Feed");
    menu->exitButton =
        UiBuild::LabelledButton("ExitButton", menuObject, {320, -20}, {280, 120}, "Leave");
    menu->comeText = &UiBuild::Label("ComeText", menuObject, {0, 90}, {900, 70},
                                     "Well done! Tap Leave to go back to the story", 32)
                          ->gameObject();
    main->dogMenuPanel = menu;

    GameObject* interactObject =
        UiBuild::Picture("InteractPanel", canvas, {0, -600}, kPanelSize, kPanel);
    auto* interact = Add<DogInteractPanel>(interactObject);
    BuildInteractions(*interact, content, yard, timelines);
    menu->dogInteractPanel = interact;

    GameObject* feedObject = UiBuild::Picture("FeedPanel", canvas, {0, -600}, kPanelSize, kPanel);
    auto* feed = Add<DogFeedPanel>(feedObject);
    BuildFeeding(*feed, content, yard, timelines);
    menu->dogFeedPanel = feed;

    // The choice logic sits on an object outside the canvas, since it drives two panels and a hint
    // and is not itself one of them.
    auto* select = Add<DogSelectPanel>(GameObject::Create("DogSelectPanel"));
    BuildChoice(*select, canvas, content);
    main->dogSelectPanel = select;

    // The scene's two bindings: the intro begins the visit; leaving waits for the menu's slide.
    GameObject* intro = GameObject::Create("Intro");
    // The intro only marks time: its single signal lies at its end, so with an intro of 2 seconds
    // Play() is called at second 2. The signal name is bound below and must match.
    auto* director = Add<engine::PlayableDirector>(intro);
    auto asset = std::make_shared<engine::TimelineAsset>("Intro", content.introSeconds);
    asset->AddSignal(content.introSeconds, "Play");
    director->SetPlayableAsset(asset);
    director->playOnAwake = true;
    const engine::Handle<DogMainPanel> self(main);
    director->BindSignal(
        "Play",
        [self] {
            if (self) self->Play();
        },
        main);
    // Leaving waits for kSlideSeconds, as long as one slide of a panel, before it loads the next
    // scene; loading at once would cut the slide off. This handler does not move the menu. The
    // sequence is tied to the main panel, and the handle is tested again when the wait is over.
    menu->exitButton->onClick.Add(main, [self] {
        engine::Tweens::NewSequence()
            .AppendInterval(DogPanelTween::kSlideSeconds)
            .AppendCallback([self] {
                if (self) self->LoadScene();
            })
            .SetTarget(self.Get());
    });
}
