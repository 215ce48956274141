/*
 * Leads the player through two choices, first the basin and then the kennel, and ends by opening
 * the care menu. Both choices run through the same code, which works on a Choice: a bundle of
 * pointers to the members of one panel. The path is BasinShow, the basin's OK button, HouseShow,
 * the kennel's OK button, then Hide, with each slide's end starting the next stage. Camera
 * priorities switch the view along the way. Picking an option swaps the object through
 * DogMainPanel, which records the index.
 */
#include "dogcare/DogSelectPanel.h"

#include <string>

#include "dogcare/DogMainPanel.h"
#include "economy/MAXSDK.h"
#include "engine/sdk/Sdks.h"
#include "engine/tween/RectTransformTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "shell/base/save/DataManager.h"
#include "shell/base/ui/UIManager.h"

namespace {
constexpr double kShowDelay = 0.5;
constexpr double kSlideSeconds = 0.5;
constexpr double kButtonSeconds = 0.3;
constexpr double kHintSeconds = 0.5;

void SetScale(const engine::Handle<engine::Button>& button, float scale) {
    if (button) button->transform().localScale = engine::Vector3::One() * scale;
}

void SetPriority(const engine::Handle<engine::VirtualCamera>& camera, int priority) {
    if (camera) camera->priority = priority;
}

engine::Tween ScaleButton(engine::Button& button, float scale, engine::Ease ease) {
    return engine::DOScale(button.transform(), scale, kButtonSeconds).SetEase(ease);
}
}  // namespace

// The pointers lead into this object, so a Choice is valid only while the panel lives. It is cheap
// to rebuild, and later callbacks therefore keep just the basin flag and call Of again. The order
// of the buttons matters: free, advertisement, gem, then OK at index 3.
DogSelectPanel::Choice DogSelectPanel::Basin() {
    return Choice{&basinPanel,
                  {&basinButton, &basinADButton, &basinGemButton, &basinOKButtin},
                  {&basinImage, &basinADImage, &basinGemImage},
                  &basinADObject,
                  &basinGemObject,
                  &basinGemText,
                  &basinGemNumber,
                  &basinPanelUpPosition,
                  &basinPanelDownPosition,
                  "Select DogBasin AD",
                  "Select DogBasin Gem",
                  true};
}

DogSelectPanel::Choice DogSelectPanel::House() {
    return Choice{&housePanel,
                  {&houseButton, &houseADButton, &houseGemButton, &houseOKButtin},
                  {&houseImage, &houseADImage, &houseGemImage},
                  &houseADObject,
                  &houseGemObject,
                  &houseGemText,
                  &houseGemNumber,
                  &housePanelUpPosition,
                  &housePanelDownPosition,
                  "Select DogHouse AD",
                  "Select DogHouse Gem",
                  false};
}

// dogMainPanel is set first because ChoiceInit reads the option pictures from its lists.
void DogSelectPanel::Init(DogMainPanel* main) {
    dogMainPanel = main;
    if (onlyOneTextGroup) onlyOneTextGroup->alpha = 0;
    ChoiceInit(Basin());
    Bind(basinButton, &DogSelectPanel::BasinButton);
    Bind(basinADButton, &DogSelectPanel::BasinADButton);
    Bind(basinGemButton, &DogSelectPanel::BasinGemButton);
    Bind(basinOKButtin, &DogSelectPanel::BasinOKButtin);
    ChoiceInit(House());
    Bind(houseButton, &DogSelectPanel::HouseButton);
    Bind(houseADButton, &DogSelectPanel::HouseADButton);
    Bind(houseGemButton, &DogSelectPanel::HouseGemButton);
    Bind(houseOKButtin, &DogSelectPanel::HouseOKButtin);
}

void DogSelectPanel::Bind(const engine::Handle<engine::Button>& button,
                          void (DogSelectPanel::*action)()) {
    if (button) button->onClick.Add(this, [this, action] { (this->*action)(); });
}

void DogSelectPanel::ChoiceInit(const Choice& choice) {
    if (*choice.panel) {
        *choice.up = (*choice.panel)->anchoredPosition3D();
        *choice.down = *choice.up - engine::Vector3{0, kDrop, 0};
        (*choice.panel)->SetAnchoredPosition3D(*choice.down);
    }
    // The OK button stays at scale 0 until FinishSlideIn grows it.
    SetScale(*choice.buttons[3], 0);
    if (dogMainPanel) {
        const std::vector<DogItemData>& items =
            choice.basin ? dogMainPanel->dogBasinArray : dogMainPanel->dogHouseArray;
        // The three options show entries 0 to 2. With two entries in the list, the third picture
        // keeps what the scene gave it.
        for (std::size_t i = 0; i < 3 && i < items.size(); ++i) {
            if (*choice.images[i]) (*choice.images[i])->sprite = items[i].dogItemSprite;
        }
    }
    if (*choice.gemText) (*choice.gemText)->text = std::to_string(*choice.gemNumber);
    SetInteract(choice, false);
}

// Covers the OK button as well as the three options.
void DogSelectPanel::SetInteract(const Choice& choice, bool isInteract) {
    for (engine::Handle<engine::Button>* button : choice.buttons) {
        if (*button) (*button)->interactable = isInteract;
    }
}

void DogSelectPanel::BasinButtonInteract(bool isInteract) {
    SetInteract(Basin(), isInteract);
}

void DogSelectPanel::HouseButtonInteract(bool isInteract) {
    SetInteract(House(), isInteract);
}

// Waits half a second, then slides for another half. The sequence is returned open so that
// BasinShow can join the hint's fade to the slide and FinishSlideIn can add the end.
engine::Sequence DogSelectPanel::SlideIn(const Choice& choice) {
    engine::Sequence sequence = engine::Tweens::NewSequence();
    sequence.AppendInterval(kShowDelay);
    if (*choice.panel) {
        sequence.Append(engine::DOAnchorPos3D(**choice.panel, *choice.up, kSlideSeconds)
                            .SetEase(engine::Ease::OutBack));
    }
    return sequence;
}

void DogSelectPanel::BasinShow() {
    const Choice basin = Basin();
    if (dogMainPanel) SetPriority(dogMainPanel->basinCamera, kCameraFront);
    SetInteract(basin, false);
    // Position and OK button are put back to their hidden state because
    // DogMainPanel::ShowSelectPanel can open this choice again.
    if (basinPanel) basinPanel->SetAnchoredPosition3D(basinPanelDownPosition);
    SetScale(basinOKButtin, 0);
    engine::Sequence sequence = SlideIn(basin);
    if (onlyOneTextGroup) {
        sequence.Join(
            engine::DOFade(*onlyOneTextGroup, 1, kHintSeconds).SetEase(engine::Ease::OutCirc));
    }
    FinishSlideIn(sequence, basin);
}

void DogSelectPanel::HouseShow() {
    const Choice house = House();
    SetInteract(house, false);
    if (housePanel) housePanel->SetAnchoredPosition3D(housePanelDownPosition);
    SetScale(houseOKButtin, 0);
    // The basin camera steps back as the kennel camera comes forward, so the two do not compete at
    // the front priority.
    if (dogMainPanel) {
        SetPriority(dogMainPanel->basinCamera, kCameraIdle);
        SetPriority(dogMainPanel->houseCamera, kCameraFront);
    }
    FinishSlideIn(SlideIn(house), house);
}

// The buttons take input about 1.3 seconds after the choice opens: 0.5 of waiting, 0.5 of sliding
// and 0.3 for the OK button. Until then a press could start a swap or leave the panel in
// mid-slide.
void DogSelectPanel::FinishSlideIn(engine::Sequence sequence, const Choice& choice) {
    if (*choice.buttons[3]) {
        sequence.Append(ScaleButton(**choice.buttons[3], 1, engine::Ease::OutBack));
    }
    sequence
        .AppendCallback([self = engine::Handle<DogSelectPanel>(this), basin = choice.basin] {
            if (self) self->SetInteract(self->Of(basin), true);
        })
        .SetTarget(this);
}

engine::Sequence DogSelectPanel::SlideOut(const Choice& choice) {
    SetInteract(choice, false);
    engine::Sequence sequence = engine::Tweens::NewSequence();
    if (*choice.buttons[3]) {
        sequence.Append(ScaleButton(**choice.buttons[3], 0, engine::Ease::InBack));
    }
    if (*choice.panel) {
        sequence.Append(engine::DOAnchorPos3D(**choice.panel, *choice.down, kSlideSeconds)
                            .SetEase(engine::Ease::InBack));
    }
    sequence.SetTarget(this);
    return sequence;
}

void DogSelectPanel::Hide() {
    // With both choice cameras idle, the care view's camera has the highest priority of the three.
    if (dogMainPanel) SetPriority(dogMainPanel->houseCamera, kCameraIdle);
    // The menu normally opens when the hint has faded; without a hint there is no fade to wait
    // for, so it opens directly.
    if (!onlyOneTextGroup) {
        if (dogMainPanel) dogMainPanel->ShowMenuPanel();
        return;
    }
    engine::DOFade(*onlyOneTextGroup, 0, kHintSeconds)
        .SetEase(engine::Ease::OutCirc)
        .OnComplete([main = dogMainPanel] {
            if (main) main->ShowMenuPanel();
        });
}

// Options.

void DogSelectPanel::Select(const Choice& choice, int index) {
    if (!dogMainPanel) return;
    if (choice.basin)
        dogMainPanel->SelectDogBasin(index);
    else
        dogMainPanel->SelectDogHouse(index);
}

// The badge's active state is the lock: visible means locked, and a missing badge counts as
// unlocked. The option is given in the advertisement's callback, so until that runs the choice
// stays as it was.
void DogSelectPanel::ADOption(const Choice& choice) {
    engine::GameObject* badge = choice.adObject->Get();
    // Unlocked earlier in this visit.
    if (badge == nullptr || !badge->activeSelf()) {
        Select(choice, 1);
        return;
    }
    MAXSDK::AD().ShowRewardedAd(
        choice.adPlacement, [self = engine::Handle<DogSelectPanel>(this), basin = choice.basin] {
            if (!self) return;
            // Built afresh because the Choice passed in belongs to a call that may have ended long
            // before the callback.
            const Choice unlocked = self->Of(basin);
            if (*unlocked.adObject) (*unlocked.adObject)->SetActive(false);
            self->Select(unlocked, 1);
        });
}

void DogSelectPanel::GemOption(const Choice& choice) {
    engine::GameObject* badge = choice.gemObject->Get();
    if (badge == nullptr || !badge->activeSelf()) {
        Select(choice, 2);
        return;
    }
    GameData& game = *DataManager::_gameData;
    // The price itself is enough: at a price of 20, a player with 20 gems buys and keeps 0, while
    // one with 19 is sent to the shop and nothing is deducted.
    if (game.gemCount < *choice.gemNumber) {
        if (UIManager::UI) UIManager::UI->OpenPanel(UIName::IAPShopPanel);
        return;
    }
    // Paid once per badge: switching it off below makes later presses take the early return. The
    // refresh is raised after the deduction, so listeners find the reduced count.
    game.gemCount -= *choice.gemNumber;
    DataManager::DataRefresh.Raise();
    badge->SetActive(false);
    Select(choice, 2);
    // Sent for a purchase, not when an unlocked option is picked again.
    engine::Sdks::Analytics().DesignEvent(choice.gemEvent);
}

// The option indexes are positions in DogMainPanel's lists: 0 is free, 1 needs the advertisement
// and 2 costs gems. Reordering a list therefore changes which entry has to be unlocked.
void DogSelectPanel::BasinButton() {
    Select(Basin(), 0);
}

void DogSelectPanel::BasinADButton() {
    ADOption(Basin());
}

void DogSelectPanel::BasinGemButton() {
    GemOption(Basin());
}

void DogSelectPanel::HouseButton() {
    Select(House(), 0);
}

void DogSelectPanel::HouseADButton() {
    ADOption(House());
}

void DogSelectPanel::HouseGemButton() {
    GemOption(House());
}

// The index can be read at once, even during a swap's animation, because Swap records it before
// the tween starts.
void DogSelectPanel::BasinOKButtin() {
    engine::Sdks::Analytics().DesignEvent("Dog Basin " +
                                          std::to_string(DataManager::_gameData->dogBasinIndex));
    SlideOut(Basin()).AppendCallback([self = engine::Handle<DogSelectPanel>(this)] {
        if (self) self->HouseShow();
    });
}

// Confirming the kennel completes the whole choice: from now on DogMainPanel::Play goes straight
// to the care menu. Confirming the basin alone does not set that flag.
void DogSelectPanel::HouseOKButtin() {
    GameData& game = *DataManager::_gameData;
    engine::Sdks::Analytics().DesignEvent("Dog House " + std::to_string(game.dogHouseIndex));
    SlideOut(House()).AppendCallback([self = engine::Handle<DogSelectPanel>(this)] {
        if (self) self->Hide();
    });
    // Saved at once, with the gems spent on the options, without waiting for the slide.
    game.isSelectDogItem = true;
    DataManager::SaveData();
}
