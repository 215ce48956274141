/*
 * Decides whether an interaction is open, takes its price if not, and plays it. Lock state comes
 * from the save data under the timeline object's name, with free entries open regardless. Each
 * successful route ends in ClickButton, which stores the unlock, starts the timeline and lets the
 * panel close.
 */
#include "dogcare/DogInteractItem.h"

#include "dogcare/DogInteractPanel.h"
#include "economy/MAXSDK.h"
#include "engine/core/Debug.h"
#include "engine/sdk/Sdks.h"
#include "shell/base/save/DataManager.h"
#include "shell/base/ui/UIManager.h"

namespace {
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

// Empty when the entry has no timeline. Renaming the timeline's object changes the key, and
// unlocks saved under the old name are no longer found.
std::string DogInteractItem::Key() const {
    return data._timeline ? data._timeline->gameObject().name : std::string();
}

void DogInteractItem::Init(DogInteractPanel* panel, const DogInteractItemData& itemData) {
    dogInteractPanel = panel;
    data = itemData;
    // The item reads its lock state when the panel raises this event, not during Init.
    if (panel != nullptr) panel->RefreshItem.Add(this, [this] { RefreshItem(); });
    if (dogInteractButton) dogInteractButton->onClick.Add(this, [this] { DogInteractButton(); });
    if (dogInteractImage) dogInteractImage->sprite = data.sprite;
    if (dogInteractGemText) dogInteractGemText->text = std::to_string(data.gemCount);
}

void DogInteractItem::RefreshItem() {
    // The existence of a record is the test; the value stored in it is not looked at.
    if (DataManager::_gameData->GetDogInteractData(Key()) != nullptr ||
        data.dogInteractType == DogInteractType::Free) {
        isUnlock = true;
        SetActive(dogInteractADButton, false);
        SetActive(dogInteractGemButton, false);
        return;
    }
    isUnlock = false;
    switch (data.dogInteractType) {
        case DogInteractType::AD:
            SetActive(dogInteractADButton, true);
            SetActive(dogInteractGemButton, false);
            break;
        case DogInteractType::Gem:
            SetActive(dogInteractADButton, false);
            SetActive(dogInteractGemButton, true);
            break;
        // An unknown kind stays locked with its badges unchanged; pressing it logs a warning.
        default:
            break;
    }
}

void DogInteractItem::DogInteractButton() {
    if (isUnlock) {
        ClickButton();
        return;
    }
    GameData& game = *DataManager::_gameData;
    switch (data.dogInteractType) {
        case DogInteractType::Gem:
            // With a price of 30, 30 gems are enough and leave 0; 29 open the shop and unlock
            // nothing.
            if (game.gemCount < data.gemCount) {
                if (UIManager::UI) UIManager::UI->OpenPanel(UIName::IAPShopPanel);
                return;
            }
            engine::Sdks::Analytics().DesignEvent("InteractUnlock_" + Key());
            game.gemCount -= data.gemCount;
            DataManager::DataRefresh.Raise();
            ClickButton();
            break;
        case DogInteractType::AD:
            MAXSDK::AD().ShowRewardedAd(
                kAdPlacement, [self = engine::Handle<DogInteractItem>(this)] {
                    if (!self) return;
                    engine::Sdks::Analytics().DesignEvent("InteractUnlock_" + self->Key());
                    self->ClickButton();
                });
            break;
        // Reached when a free entry is pressed before its first refresh, while isUnlock still has
        // its initial false.
        case DogInteractType::Free:
            ClickButton();
            break;
        default:
            engine::Debug::LogWarning("Dog interaction \"" + Key() +
                                      "\" has an unknown unlock kind");
            break;
    }
}

// Takes no payment and checks no lock: callers must have settled both. It also runs for replays,
// where saving the key again keeps the unlock.
void DogInteractItem::ClickButton() {
    const std::string key = Key();
    engine::Sdks::Analytics().DesignEvent("DogInteractPanel_" + key);
    DataManager::_gameData->SetDogInteractData(key, true);
    SetActive(dogInteractADButton, false);
    SetActive(dogInteractGemButton, false);
    if (data._timeline) data._timeline->Play();
    if (dogInteractPanel) dogInteractPanel->SelectDogInteract();
}
