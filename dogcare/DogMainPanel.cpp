/*
 * Runs one visit to the dog-care scene. Start restores the chosen basin and kennel, prepares the
 * other panels, the interstitial counter and the reward status, then lets the menu's two hooks
 * slide the head-up parts in and out. Each frame advances the interstitial countdown and the
 * reward timer. When the timer expires both need bars empty, care refills them, and two full bars
 * open the gem reward, whose collection restarts the timer. The choices, the collection time and
 * the tutorial flag live in the shared GameData, which has to be loaded before Start.
 */
#include "dogcare/DogMainPanel.h"

#include <string>

#include "dogcare/DogMenuPanel.h"
#include "dogcare/DogSelectPanel.h"
#include "economy/MAXSDK.h"
#include "engine/core/Debug.h"
#include "engine/core/FrameClock.h"
#include "engine/sdk/Sdks.h"
#include "engine/time/WallClock.h"
#include "engine/tween/RectTransformTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "shell/base/GameFlow.h"
#include "shell/base/guide/GuideMaskPanel.h"
#include "shell/base/save/DataManager.h"
#include "shell/base/ui/UIManager.h"

namespace {
constexpr double kFillSeconds = 0.5;
// Equal to kFadeSeconds, the time the status panel takes to fade in, so after a timeline the bar
// starts to grow once the panel is fully visible.
constexpr double kRefillDelay = 0.3;
constexpr double kFadeSeconds = 0.3;
constexpr double kBadgeSeconds = 0.3;
constexpr double kExitStepDelay = 1.5;
// Subtracted from x, so the counter badge hides to the left; kStatusHideShift is added, so the
// status badge hides to the right.
constexpr float kBadgeHideShift = 100;
constexpr float kStatusHideShift = 150;
const engine::Vector3 kRewardGuideOffset{-40, -40, 0};
const engine::Vector3 kMenuGuideOffset{0, 200, 0};

GameData& Game() {
    return *DataManager::_gameData;
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetInteractable(const engine::Handle<engine::CanvasGroup>& group, bool value) {
    if (group) group->interactable = value;
}

void Fade(const engine::Handle<engine::CanvasGroup>& group, float alpha, double seconds) {
    if (group) engine::DOFade(*group, alpha, seconds);
}

void SetScale(const DogItemData& item, float scale) {
    if (item.dogItemObject) item.dogItemObject->localScale = engine::Vector3::One() * scale;
}

// A saved index the scene's list does not have (the scene lost entries) reads as entry 0.
int ChosenIndex(int& saved, const std::vector<DogItemData>& items, const char* field) {
    // Callers pass a list that is not empty, since entry 0 has to exist. With three entries, 0 to
    // 2 pass, while -1 or 3 falls back to 0.
    if (saved < 0 || saved >= static_cast<int>(items.size())) {
        engine::Debug::LogWarning("GameData." + std::string(field) + " " + std::to_string(saved) +
                                  " is outside the scene's " + std::to_string(items.size()) +
                                  " entries; entry 0 is shown");
        // Written through the reference into the save data, so Swap later compares against, and
        // shrinks, the entry that is really on screen.
        saved = 0;
    }
    return saved;
}
}  // namespace

// The order matters. The other panels get their Init before anything asks them to show, and
// ADCountInst and StatePanelInit record the resting positions before the hooks are connected,
// because the slides behind ShowPanel and HidePanel aim at those positions.
void DogMainPanel::Start() {
    ShowChosenItems();
    if (dogSelectPanel) dogSelectPanel->Init(this);
    if (dogMenuPanel) dogMenuPanel->Init(this);
    ADCountInst();
    StatePanelInit();
    if (dogMenuPanel) {
        dogMenuPanel->ShowPanel.Add(this, [this] { ShowPanel(); });
        dogMenuPanel->HidePanel.Add(this, [this] { HidePanel(); });
    }
    if (UIManager* panels = UIManager::UI.Get()) {
        panels->OpenPanel(UIName::MoneyPanel);
        panels->OpenPanel(UIName::VolumePanel);
        panels->OpenPanel(UIName::GemCountPanel);
    }
    engine::Sdks::Analytics().ProgressionEvent(engine::ProgressionStatus::Start, {kProgressionId});
}

// Shrinks every entry of both lists before growing the chosen one, so one basin and one kennel
// remain visible whatever scales the scene was authored with. An empty list is skipped, because
// ChosenIndex would hand back 0 for it.
void DogMainPanel::ShowChosenItems() {
    for (const auto* items : {&dogBasinArray, &dogHouseArray}) {
        for (const DogItemData& item : *items) SetScale(item, 0);
    }
    GameData& game = Game();
    if (!dogBasinArray.empty()) {
        SetScale(dogBasinArray[ChosenIndex(game.dogBasinIndex, dogBasinArray, "dogBasinIndex")], 1);
    }
    if (!dogHouseArray.empty()) {
        SetScale(dogHouseArray[ChosenIndex(game.dogHouseIndex, dogHouseArray, "dogHouseIndex")], 1);
    }
}

void DogMainPanel::Update() {
    ADTimeCountDown();
    StatePanelUpdate();
}

// Reward timer and need bars.

void DogMainPanel::StatePanelInit() {
    // A visit starts with full bars, but they earn nothing yet: IsReady also needs isCountEnd to
    // be false, and the expiry that clears it empties the bars.
    for (const auto& bar : {interactImageFill, feedImageFill}) {
        if (bar) bar->fillAmount = 1;
    }
    if (stateReceiveImage) {
        // The authored place is the shown position, so it has to be read before the badge is moved
        // away.
        stateReceiveImageShowPosition = stateReceiveImage->anchoredPosition3D();
        stateReceiveImageHidePosition =
            stateReceiveImageShowPosition + engine::Vector3{kStatusHideShift, 0, 0};
        stateReceiveImage->SetAnchoredPosition3D(stateReceiveImageHidePosition);
    }
    if (scheduleGroup) scheduleGroup->alpha = 0;
    if (rewardBase) rewardBase->alpha = 0;
    SetInteractable(stateReceivePanel, false);
    SetActive(receiveTextObject, false);
    // If the 30 minutes passed before this visit, the text reads 0:0:0 until the first check in
    // StatePanelUpdate, about a quarter of a second later, replaces it with the receive text.
    WriteTimeText();
    // True while the timer is running: StatePanelUpdate clears it at expiry and StateReceiveButton
    // sets it again.
    isCountEnd = true;
    if (stateReceiveButton) stateReceiveButton->onClick.Add(this, [this] { StateReceiveButton(); });
}

// Takes the expiry step once per period, since clearing isCountEnd makes the first line return
// until the reward is collected. The time left comes from the saved time, so tempCD merely paces
// the checks and resetting it to 0 loses no time.
void DogMainPanel::StatePanelUpdate() {
    if (!isCountEnd) return;
    tempCD += static_cast<float>(engine::Time::deltaTime());
    if (tempCD < kTextRefreshSeconds) return;
    tempCD = 0;
    WriteTimeText();
    if (GetCountDown() != engine::TimeSpan::Zero()) return;
    isCountEnd = false;
    SetActive(receiveTextObject, true);
    SetActive(timeTextObject, false);
    // The bars empty whenever the timer runs out, whatever their fill.
    for (const auto& bar : {interactImageFill, feedImageFill}) {
        if (bar) engine::DOFillAmount(*bar, 0, kFillSeconds);
    }
}

// Counts from the saved time of the last collection, so the timer also advances while the game is
// closed. With 12 minutes elapsed it returns 18 minutes; at exactly 30 it returns zero, the value
// StatePanelUpdate tests for.
engine::TimeSpan DogMainPanel::GetCountDown() const {
    const engine::TimeSpan period = engine::TimeSpan::FromMinutes(kRewardMinutes);
    const engine::TimeSpan elapsed = engine::WallClock::Now() - Game().DogTime();
    if (elapsed >= period) return engine::TimeSpan::Zero();
    return period - elapsed;
}

// Each part is a whole quotient reduced to its own range. For 65.9 seconds that is 0 hours, 1
// minute and 65 % 60 = 5 seconds, giving 0:1:5. The fraction is cut off, so 0:0:0 can show for
// just under a second before expiry.
std::string DogMainPanel::CountDownText(engine::TimeSpan remaining) {
    const std::int64_t ticks = remaining.Ticks();
    const std::int64_t hours = ticks / engine::TimeSpan::kTicksPerHour % 24;
    const std::int64_t minutes = ticks / engine::TimeSpan::kTicksPerMinute % 60;
    const std::int64_t seconds = ticks / engine::TimeSpan::kTicksPerSecond % 60;
    return std::to_string(hours) + ":" + std::to_string(minutes) + ":" + std::to_string(seconds);
}

void DogMainPanel::WriteTimeText() {
    if (stateTimeText) stateTimeText->text = CountDownText(GetCountDown());
}

void DogMainPanel::FeedSetFill(float value) {
    Refill(feedImageFill, value);
}

void DogMainPanel::InteractSetFill(float value) {
    Refill(interactImageFill, value);
}

// The fill starts after 0.3 seconds and DetectionState runs at 0.8, when the fill is over;
// earlier, IsReady would see a bar below 1. A missing bar drops the fill step but not the check.
// The callback holds a handle because the panel may be destroyed before it fires.
void DogMainPanel::Refill(const engine::Handle<engine::Image>& bar, float value) {
    engine::Sequence sequence = engine::Tweens::NewSequence();
    sequence.AppendInterval(kRefillDelay);
    if (bar) sequence.Append(engine::DOFillAmount(*bar, value, kFillSeconds));
    sequence.AppendCallback([self = engine::Handle<DogMainPanel>(this)] {
        if (self) self->DetectionState();
    });
    sequence.SetTarget(this);
}

// Both bars must exist, so a scene that lacks one never becomes ready. Care given while the timer
// still runs leaves this false.
bool DogMainPanel::IsReady() const {
    // Exactly full: a bar whose refill still runs does not count.
    return interactImageFill && feedImageFill && interactImageFill->fillAmount == 1 &&
           feedImageFill->fillAmount == 1 && !isCountEnd;
}

// Runs at the end of each refill. After expiry both bars are empty, so the first refill returns
// here and the one that fills the second bar opens the reward.
void DogMainPanel::DetectionState() {
    if (!IsReady()) return;
    Fade(rewardBase, 1, kFadeSeconds);
    SetInteractable(stateReceivePanel, true);
    if (Game().isDogAdoptGuide || !scheduleGroup) return;
    // The status panel draws above the tutorial mask while the hand points at its button.
    if (!buttonCanvas) {
        // Guarded by buttonCanvas, so another refill before the reward is taken does not add a
        // second canvas. StateReceiveButton removes both components.
        engine::GameObject& panel = scheduleGroup->gameObject();
        engine::Canvas* canvas = panel.AddComponent<engine::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = kRewardSortingOrder;
        buttonCanvas = canvas;
        buttonGraphic = panel.AddComponent<engine::GraphicRaycaster>();
    }
    GuideOrderShow(DogPanelGuideOrder::Reward,
                   stateReceiveButton ? &stateReceiveButton->gameObject() : nullptr,
                   kRewardGuideOffset);
}

// Pays the reward and starts the next period. The bars keep their fill here; they empty at the
// next expiry.
void DogMainPanel::StateReceiveButton() {
    GameData& game = Game();
    isCountEnd = true;
    game.SetDogTime(engine::WallClock::Now());

    Fade(rewardBase, 0, kFadeSeconds);
    // Input closes at once, not at the end of the fade, so a second press during those 0.3 seconds
    // does not pay again.
    SetInteractable(stateReceivePanel, false);
    SetActive(receiveTextObject, false);
    SetActive(timeTextObject, true);

    // The count changes before the two events are raised, so a listener that reads it finds the
    // new total.
    game.gemCount += kRewardGems;
    DataManager::GemAnimation.Raise(kRewardGems, kRewardGems);
    DataManager::DataRefresh.Raise();

    if (!game.isDogAdoptGuide) {
        // The mask stays up, invisible, until the exit step shows.
        GuideOrderHide(DogPanelGuideOrder::Reward, DogPanelGuideOrder::Exit, true);
        // Taken off in the reverse order of adding. The handles are cleared as well, so the
        // buttonCanvas test in DetectionState finds none from here on.
        if (buttonGraphic) engine::GameObject::Destroy(buttonGraphic.Get());
        if (buttonCanvas) engine::GameObject::Destroy(buttonCanvas.Get());
        buttonGraphic = nullptr;
        buttonCanvas = nullptr;
        engine::Tweens::NewSequence()
            .AppendInterval(kExitStepDelay)
            .AppendCallback([self = engine::Handle<DogMainPanel>(this)] {
                if (!self) return;
                // The interstitial countdown kept running during the tutorial. Without this
                // restart a request held back until now could come the moment ExitButton marks the
                // tutorial finished.
                self->adCD = kAdSeconds;
                if (DogMenuPanel* menu = self->dogMenuPanel.Get()) {
                    self->GuideOrderShow(
                        DogPanelGuideOrder::Exit,
                        menu->exitButton ? &menu->exitButton->gameObject() : nullptr,
                        kMenuGuideOffset);
                    SetActive(menu->comeText, true);
                }
            })
            .SetTarget(this);
    }
    engine::Sdks::Analytics().DesignEvent("DogReceiveGem");
}

// Returns the sequence unfinished so that StatePanelShow can append its own last step. Join runs
// the slide beside the fade, so the whole move takes 0.3 seconds. Input is closed first in both
// directions, and hiding leaves it closed.
engine::Sequence DogMainPanel::StatePanelMove(bool show) {
    SetInteractable(stateReceivePanel, false);
    engine::Sequence sequence = engine::Tweens::NewSequence();
    if (scheduleGroup) {
        sequence.Append(engine::DOFade(*scheduleGroup, show ? 1 : 0, kFadeSeconds)
                            .SetEase(show ? engine::Ease::OutCirc : engine::Ease::InCirc));
    }
    if (stateReceiveImage) {
        sequence.Join(engine::DOAnchorPos3D(
                          *stateReceiveImage,
                          show ? stateReceiveImageShowPosition : stateReceiveImageHidePosition,
                          kFadeSeconds)
                          .SetEase(show ? engine::Ease::OutBack : engine::Ease::InBack));
    }
    return sequence;
}

void DogMainPanel::StatePanelShow() {
    StatePanelMove(true)
        .AppendCallback([self = engine::Handle<DogMainPanel>(this)] {
            // Input returns here for a reward that was already open. After a timeline this runs at
            // 0.3 seconds while the refill ends at 0.8, so a reward completed by that timeline is
            // opened by DetectionState instead.
            if (self) SetInteractable(self->stateReceivePanel, self->IsReady());
        })
        .SetTarget(this);
}

void DogMainPanel::StatePanelHide() {
    StatePanelMove(false).SetTarget(this);
}

void DogMainPanel::ShowPanel() {
    ADCountShow();
    StatePanelShow();
}

// Reached through the menu's HidePanel hook and directly from DogMenuPanel::ExitButton.
void DogMainPanel::HidePanel() {
    ADCountHide();
    StatePanelHide();
}

// Interstitial countdown.

void DogMainPanel::ADCountInst() {
    isNoADS = Game().isNoADS;
    if (isNoADS) {
        if (adImageGroup) adImageGroup->gameObject().SetActive(false);
        return;
    }
    if (adImageGroup) {
        ADCountShowPosition = adImageGroup->anchoredPosition3D();
        ADCountHidePosition = ADCountShowPosition - engine::Vector3{kBadgeHideShift, 0, 0};
        adImageGroup->SetAnchoredPosition3D(ADCountHidePosition);
    }
    // Allows three interstitials per visit: ADTimeCountDown takes one off after each request and
    // stops at 0.
    adCount = kAdCount;
    if (adCountText) adCountText->text = std::to_string(adCount);
}

void DogMainPanel::ADTimeCountDown() {
    if (isNoADS || adCount < 1) return;
    // Time also passes during timelines and the tutorial, which hold back just the request. If the
    // countdown reaches 0 ten seconds before a timeline ends, the request follows right after the
    // timeline, and the next 60 seconds start from there.
    adCD -= static_cast<float>(engine::Time::deltaTime());
    if (adCD > 0) return;
    // Held at or below zero: the request comes on the first frame both conditions clear.
    const bool timelinePlays = dogMenuPanel && dogMenuPanel->isTimelinePlay;
    if (timelinePlays || !Game().isDogAdoptGuide) return;
    MAXSDK::AD().ShowInterstitial(
        kInterstitialPlacement, [](bool) {}, true);
    adCD = kAdSeconds;
    --adCount;
    if (adCountText) adCountText->text = std::to_string(adCount);
    // After the third request the badge leaves, and ADCountShow does not bring it back because
    // adCount is below 1.
    if (adCount <= 0) ADCountHide();
}

void DogMainPanel::ADCountShow() {
    if (isNoADS || adCount < 1 || !Game().isDogAdoptGuide || !adImageGroup) return;
    if (adCountText) adCountText->text = std::to_string(adCount);
    // Drops a slide still under way in the other direction; otherwise two tweens would move the
    // same badge at once.
    engine::Tweens::Kill(adImageGroup.Get());
    engine::DOAnchorPos3D(*adImageGroup, ADCountShowPosition, kBadgeSeconds)
        .SetEase(engine::Ease::OutBack);
}

void DogMainPanel::ADCountHide() {
    if (!adImageGroup) return;
    engine::Tweens::Kill(adImageGroup.Get());
    engine::DOAnchorPos3D(*adImageGroup, ADCountHidePosition, kBadgeSeconds)
        .SetEase(engine::Ease::InBack);
}

// Visit flow.

void DogMainPanel::Play() {
    // isSelectDogItem is set when the kennel is confirmed, so until then each visit begins with
    // the choice.
    if (Game().isSelectDogItem)
        ShowMenuPanel();
    else
        ShowSelectPanel();
}

void DogMainPanel::ShowSelectPanel() {
    if (dogSelectPanel) dogSelectPanel->BasinShow();
}

void DogMainPanel::ShowMenuPanel() {
    // Brings the hidden basins to their parent's origin too, so one swapped in later appears at
    // the same spot.
    for (const DogItemData& basin : dogBasinArray) {
        if (basin.dogItemObject) basin.dogItemObject->localPosition = engine::Vector3::Zero();
    }
    ADCountShow();
    StatePanelShow();
    if (dogMenuPanel) dogMenuPanel->Show();
}

void DogMainPanel::LoadScene() {
    engine::Sdks::Analytics().ProgressionEvent(engine::ProgressionStatus::Complete,
                                               {kProgressionId});
    // Saves ahead of the reload, which also stores the tutorial flag that DogMenuPanel::ExitButton
    // sets in memory.
    DataManager::SaveData();
    if (GameFlow::I) GameFlow::I->LoadingReloadScene();
}

// Tutorial.

void DogMainPanel::GuideOrderShow(DogPanelGuideOrder order, engine::GameObject* obj,
                                  engine::Vector3 pos) {
    // Callers may offer a step at any time: one that is not current, or comes after the tutorial,
    // is ignored. DogMenuPanel::Show relies on this when it offers two steps in a row.
    if (Game().isDogAdoptGuide || order != dogPanelGuideOrder) return;
    if (GuideMaskPanel::I) GuideMaskPanel::I->ShowGuideMask(obj, pos);
}

// Moves the tutorial on even when there is no mask panel. The next step is not shown here; that
// waits for a later GuideOrderShow with the new step.
void DogMainPanel::GuideOrderHide(DogPanelGuideOrder order, DogPanelGuideOrder nextOrder, bool v) {
    if (Game().isDogAdoptGuide || order != dogPanelGuideOrder) return;
    if (GuideMaskPanel::I) GuideMaskPanel::I->HideGuideMask(v);
    dogPanelGuideOrder = nextOrder;
}

// Basin and kennel swaps.

void DogMainPanel::SelectDogBasin(int index) {
    // The saved index goes in by reference, so Swap records the choice directly in the save data.
    Swap(dogBasinArray, Game().dogBasinIndex, index);
}

void DogMainPanel::SelectDogHouse(int index) {
    Swap(dogHouseArray, Game().dogHouseIndex, index);
}

void DogMainPanel::Swap(std::vector<DogItemData>& items, int& chosen, int index) {
    // isTween is shared by basins and kennels, so a request made during any swap is dropped.
    // Otherwise an entry could be told to shrink while it is still growing.
    if (index == chosen || isTween) return;
    const int count = static_cast<int>(items.size());
    if (index < 0 || index >= count) {
        engine::Debug::LogError("The dog-care scene has no option " + std::to_string(index));
        return;
    }
    const int previous = chosen;
    // Recorded before the animation, so code that reads the index right away gets the new choice.
    // Going from 0 to 2, entry 0 shrinks for 0.3 seconds, entry 2 then grows for 0.3, and isTween
    // clears at 0.6.
    chosen = index;
    isTween = true;
    engine::Sequence sequence = engine::Tweens::NewSequence();
    if (previous >= 0 && previous < count && items[previous].dogItemObject) {
        sequence.Append(engine::DOScale(*items[previous].dogItemObject, 0, kFadeSeconds)
                            .SetEase(engine::Ease::InBack));
    }
    if (items[index].dogItemObject) {
        sequence.Append(engine::DOScale(*items[index].dogItemObject, 1, kFadeSeconds)
                            .SetEase(engine::Ease::OutBack));
    }
    // Appended even when neither entry has an object, so isTween is released in that case too.
    sequence
        .AppendCallback([self = engine::Handle<DogMainPanel>(this)] {
            if (self) self->isTween = false;
        })
        .SetTarget(this);
}
