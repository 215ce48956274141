/*
 * Runs one feeding from the choice of food to the end of its timeline. The three buttons differ
 * only in what they ask for first, and all end in SelectDogFeed with their food's index. That
 * method shows the food, tells the menu a timeline is coming, and plays it after the panel has
 * hidden. The timeline's end signal then hands control back to the menu through TimelineStop.
 */
#include "dogcare/DogFeedPanel.h"

#include <string>

#include "dogcare/DogMainPanel.h"
#include "dogcare/DogMenuPanel.h"
#include "economy/MAXSDK.h"
#include "engine/sdk/Sdks.h"
#include "shell/base/save/DataManager.h"
#include "shell/base/ui/UIManager.h"

namespace {
const engine::Vector3 kGuideOffset{0, -70, 0};

void Put(const engine::Handle<engine::Image>& image,
         const std::shared_ptr<const engine::Sprite>& sprite) {
    if (image) image->sprite = sprite;
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

// The leading `::` selects the null-tolerant helper above; without it the name would mean this
// method.
void DogFeedPanel::DogFeed::SetActive(bool v) const {
    ::SetActive(dogFeedObject, v);
    ::SetActive(dogFeedFX, v);
    for (const auto& object : dogBasinFeedObject) ::SetActive(object, v);
}

// Call once, before Show: it adds the button listeners and hides every food, so none is visible
// before a choice.
void DogFeedPanel::Init(DogMenuPanel* menu, DogMainPanel* main) {
    dogMenuPanel = menu;
    dogMainPanel = main;
    dogPanelTween.Init();
    if (dogPanelTween.closeButton) {
        dogPanelTween.closeButton->onClick.Add(this, [this] { CloseButton(); });
    }
    if (dogFeedButton) dogFeedButton->onClick.Add(this, [this] { DogFeedButton(); });
    if (dogFeedADButton) dogFeedADButton->onClick.Add(this, [this] { DogFeedADButton(); });
    if (dogFeedGemButton) dogFeedGemButton->onClick.Add(this, [this] { DogFeedGemButton(); });
    if (dogFeedGemText) dogFeedGemText->text = std::to_string(dogFeedGemNumber);
    Put(dogFeedImage, dogFeedSprite);
    Put(dogFeedADImage, dogFeedADSprite);
    Put(dogFeedGemImage, dogFeedGemSprite);
    for (const DogFeed& food : dogFeeds) food.SetActive(false);
}

void DogFeedPanel::Show() {
    // The guide waits for the end of the opening tween, when the button has reached its place. A
    // missing button passes null.
    dogPanelTween.ShowTweein(0, [self = engine::Handle<DogFeedPanel>(this)] {
        if (!self || !self->dogMainPanel) return;
        self->dogMainPanel->GuideOrderShow(
            DogPanelGuideOrder::Feed_Item,
            self->dogFeedButton ? &self->dogFeedButton->gameObject() : nullptr, kGuideOffset);
    });
}

void DogFeedPanel::CloseButton() {
    // Captures the menu's handle and not the panel, so the way back does not depend on the panel.
    dogPanelTween.HideTweein(0, [menu = dogMenuPanel] {
        if (menu) menu->Show();
    });
}

void DogFeedPanel::DogFeedButton() {
    if (dogMainPanel) {
        dogMainPanel->GuideOrderHide(DogPanelGuideOrder::Feed_Item, DogPanelGuideOrder::Reward,
                                     false);
    }
    SelectDogFeed(0);
}

void DogFeedPanel::DogFeedADButton() {
    // Every feeding with this food needs its own advertisement.
    MAXSDK::AD().ShowRewardedAd(kAdPlacement, [self = engine::Handle<DogFeedPanel>(this)] {
        if (self) self->SelectDogFeed(1);
    });
}

void DogFeedPanel::DogFeedGemButton() {
    GameData& game = *DataManager::_gameData;
    // The exact price is enough: with a price of 50, 50 gems pay and leave 0, while 49 open the
    // shop and nothing is fed.
    if (game.gemCount < dogFeedGemNumber) {
        if (UIManager::UI) UIManager::UI->OpenPanel(UIName::IAPShopPanel);
        return;
    }
    game.gemCount -= dogFeedGemNumber;
    DataManager::DataRefresh.Raise();
    SelectDogFeed(2);
}

void DogFeedPanel::SelectDogFeed(int index) {
    // Walks all foods, so the one from the last feeding is switched off as the new one comes on.
    for (std::size_t k = 0; k < dogFeeds.size(); ++k) {
        dogFeeds[k].SetActive(static_cast<int>(k) == index);
    }
    if (dogMenuPanel) {
        // Set before HidePanel is raised, so its listeners already see that a timeline is on its
        // way.
        dogMenuPanel->isTimelinePlay = true;
        dogMenuPanel->HidePanel.Raise();
    }
    dogPanelTween.HideTweein(0, [timeline = dogFeedTimeline] {
        if (timeline) timeline->Play();
    });
    engine::Sdks::Analytics().DesignEvent("DogFeedPanel_" + std::to_string(index));
}

void DogFeedPanel::TimelineStop() {
    if (dogMenuPanel) dogMenuPanel->DogFeedEnd(1);
}
