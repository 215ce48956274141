/*
 * Runs the closet: Init builds an entry for each outfit and hairstyle and shows those already
 * owned, and two tab buttons slide the panel in and out or switch between the lists. The chooser
 * reports new items through the static _PlusNewCloth and _PlusNewHair, which reveal the matching
 * entry and fly its icon to the tab. Icon objects are recycled through the FXImages queue.
 * showPanelID and isShowPanel record which tab is open and must stay in step with the panel's
 * position.
 */
#include "wardrobe/ClothAndHandPanel.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/tween/RectTransformTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "shell/base/save/DataManager.h"
#include "wardrobe/ReDressHook.h"
#include "wardrobe/ShowClothAndHandPanel.h"

namespace {

template <class Item, class List>
int Owned(const List& list) {
    int owned = 0;
    for (const Item& item : list) {
        if (DataManager::_playerData->GetReloadUnlock(item.UnlockKey())) ++owned;
    }
    return owned;
}

// Owned over total: 3 owned out of 12 reads "3/12".
template <class Item, class List>
std::string Count(const List& list) {
    return std::to_string(Owned<Item>(list)) + "/" + std::to_string(list.size());
}

void SetActive(const engine::Handle<engine::Transform>& group, bool active) {
    if (group) group->gameObject().SetActive(active);
}

}  // namespace

void ClothAndHandPanel::ResetStatics() {
    _PlusNewCloth = nullptr;
    _PlusNewHair = nullptr;
    _LockPanel = nullptr;
}

void ClothAndHandPanel::Init() {
    if (selfPanel) {
        // The laid-out position is taken as the open one, so it has to be read before the panel is
        // moved. The hidden position keeps its height and sets x to 0.
        selfShowPosition = selfPanel->anchoredPosition3D();
        selfHidePosition = {0, selfShowPosition.y, 0};
        selfPanel->SetAnchoredPosition3D(selfHidePosition);
    }
    if (clothButton) clothButton->onClick.Add(this, [this] { ClothButton(); });
    if (hairButton) hairButton->onClick.Add(this, [this] { HairButton(); });
    // Installed ahead of the catalogue check below; without a catalogue both functions return at
    // once.
    _PlusNewCloth = [this](int index, engine::Vector3 position) { PlusNewCloth(index, position); };
    _PlusNewHair = [this](int index, engine::Vector3 position) { PlusNewHair(index, position); };
    _LockPanel = [this] { LockPanel(); };
    if (selfGroup) selfGroup->interactable = true;

    if (!reloadingData) {
        engine::Debug::LogError("The closet has no wardrobe catalogue; it stays empty");
        return;
    }
    // What is worn at start-up counts as owned from then on; a saved index outside the
    // catalogue falls back to entry 0 (with a warning) as the avatars do.
    PlayerData& player = *DataManager::_playerData;
    const PlayerReloadingData& data = *reloadingData;
    // Worn items are unlocked before the loops below, which read ownership to decide whether an
    // entry starts visible.
    if (const auto* worn =
            PlayerReloadingData::Saved(data.outfitDatas, player.outfitIndex, "outfitIndex")) {
        player.SetReloadUnlock(worn->outfitName);
    }
    if (const auto* worn =
            PlayerReloadingData::Saved(data.hairDatas, player.hairIndex, "hairIndex")) {
        player.SetReloadUnlock(worn->hairName);
    }
    for (std::size_t i = 0; i < data.outfitDatas.size(); ++i) {
        const OutfitData& entry = data.outfitDatas[i];
        engine::GameObject* object = clothItemObject.Instantiate(clothItemParent.Get());
        auto* item = object != nullptr ? object->GetComponent<ClothItem>() : nullptr;
        // An entry that cannot be made is skipped, so a position in clothItems may differ from the
        // catalogue index. That is why the index is passed to the entry and later lookups go by
        // name.
        if (item == nullptr) continue;
        item->Init(this, player.GetReloadUnlock(entry.outfitName), &entry, static_cast<int>(i));
        clothItems.emplace_back(item);
    }
    for (std::size_t i = 0; i < data.hairDatas.size(); ++i) {
        const HairData& entry = data.hairDatas[i];
        engine::GameObject* object = hairItemObject.Instantiate(hairItemParent.Get());
        auto* item = object != nullptr ? object->GetComponent<HairItem>() : nullptr;
        if (item == nullptr) continue;
        item->Init(this, player.GetReloadUnlock(entry.hairName), &entry, static_cast<int>(i));
        hairItems.emplace_back(item);
    }
}

void ClothAndHandPanel::Show() {
    const auto* marker = engine::Engine::Current().FindObjectOfType<ShowClothAndHandPanel>();
    // A scene can keep the closet shut with this marker; returning here leaves the panel and its
    // state untouched.
    if (marker != nullptr && marker->isHide) return;
    UIBase::Show();
    // Position, flag and tab id are reset together, so the closet reopens closed and the first tap
    // on a tab slides it in.
    if (selfPanel) selfPanel->SetAnchoredPosition3D(selfHidePosition);
    isShowPanel = false;
    showPanelID = 0;
    UpdateCounters();
    const PlayerData& player = *DataManager::_playerData;
    const int level = DataManager::_gameData->level;
    // Either the saved flag or a high enough level is sufficient to show a tab.
    SetActive(clothGropu, player.isShowCloth || level >= kClothTabLevel);
    SetActive(hairGropu, player.isShowHair || level >= kHairTabLevel);
}

void ClothAndHandPanel::Hide() {
    UIBase::Hide();
    // A slide switches input off until it completes, so input is restored here in case the closet
    // is hidden midway.
    if (selfGroup) selfGroup->interactable = true;
    ReDressHook::ChangeClothesAction.Clear();
}

void ClothAndHandPanel::UpdateCounters() {
    if (!reloadingData) return;
    if (clothCountText) clothCountText->text = Count<OutfitData>(reloadingData->outfitDatas);
    if (hairCountText) hairCountText->text = Count<HairData>(reloadingData->hairDatas);
}

void ClothAndHandPanel::ClothButton() {
    if (clothGropu) Toggle(*clothGropu, kClothGroupID);
    // Puts the list back at its starting position on each tap, whatever the scroll was.
    if (clothItemParent) clothItemParent->SetAnchoredPosition3D({0, 0, 0});
}

void ClothAndHandPanel::HairButton() {
    if (hairGropu) Toggle(*hairGropu, kHairGroupID);
    if (hairItemParent) hairItemParent->SetAnchoredPosition3D({0, 0, 0});
}

// An id of 0 means no open tab, so the group ids must differ from 0 and from each other. From
// closed, a tap on clothes slides the panel in; a tap on hair then just brings that group to the
// front, as the panel is already out; a second tap on hair slides it away and returns the id to 0.
void ClothAndHandPanel::Toggle(engine::Transform& group, int groupID) {
    if (groupID != showPanelID) {
        if (!isShowPanel) Slide(selfShowPosition, true);
        showPanelID = groupID;
        isShowPanel = true;
        group.SetAsLastSibling();
    } else {
        isShowPanel = false;
        Slide(selfHidePosition, false);
        showPanelID = 0;
    }
}

void ClothAndHandPanel::Slide(engine::Vector3 to, bool in) {
    if (!selfPanel) return;
    // Input stays off while the panel moves, so a tap cannot reverse it halfway. Any slide still
    // running is killed first, as two tweens would fight over the same position; the new slide's
    // completion turns input back on.
    if (selfGroup) selfGroup->interactable = false;
    engine::Tweens::Kill(selfPanel.Get());
    engine::DOAnchorPos3D(*selfPanel, to, kSlideSeconds)
        .SetEase(in ? engine::Ease::OutBack : engine::Ease::InBack)
        .OnComplete([group = selfGroup] {
            if (group) group->interactable = true;
        });
}

// The index refers to the catalogue, and the entry is found by the item's name. ItemShow reveals a
// matching entry and reports it, which ends the search. When no entry matches, no icon flies.
void ClothAndHandPanel::PlusNewCloth(int index, engine::Vector3 position) {
    if (!reloadingData) return;
    const auto& outfits = reloadingData->outfitDatas;
    if (index < 0 || static_cast<std::size_t>(index) >= outfits.size()) return;
    for (const auto& item : clothItems) {
        if (item && item->ItemShow(outfits[static_cast<std::size_t>(index)].outfitName)) {
            if (clothImagePosition) ImageTween(clothImageSprite, position, *clothImagePosition);
            return;
        }
    }
}

void ClothAndHandPanel::PlusNewHair(int index, engine::Vector3 position) {
    if (!reloadingData) return;
    const auto& hairs = reloadingData->hairDatas;
    if (index < 0 || static_cast<std::size_t>(index) >= hairs.size()) return;
    for (const auto& item : hairItems) {
        if (item && item->ItemShow(hairs[static_cast<std::size_t>(index)].hairName)) {
            // The entry is already revealed by now; a missing target costs just the animation.
            if (hairImagePosition) ImageTween(hairImageSprite, position, *hairImagePosition);
            return;
        }
    }
}

void ClothAndHandPanel::ImageTween(std::shared_ptr<const engine::Sprite> imageSprite,
                                   engine::Vector3 startPosition,
                                   engine::RectTransform& endPosition) {
    engine::RectTransform* image = nullptr;
    // Takes idle icons from the queue, dropping handles whose object is gone, until a live one
    // turns up. A new icon is made when the queue runs out, so several flights can overlap.
    while (!FXImages.empty() && image == nullptr) {
        image = FXImages.front().Get();
        FXImages.pop();
    }
    if (image == nullptr) {
        engine::GameObject* made = FXImageObject.Instantiate(&transform());
        image = made != nullptr ? engine::RectTransform::Of(*made) : nullptr;
        if (image == nullptr) return;
    }
    image->gameObject().SetActive(true);
    image->SetPosition(startPosition);
    // A recycled icon still has its full size from the last flight; starting from zero lets the
    // first tween grow it again.
    image->localScale = engine::Vector3::Zero();
    // The picture sits on the second child, so at least two children are needed. Otherwise the
    // icon flies with the sprite it has.
    if (image->childCount() > 1) {
        if (auto* icon = image->GetChild(1)->GetComponent<engine::Image>()) {
            icon->sprite = std::move(imageSprite);
        }
    }
    if (followFX) followFX->SetActive(true);
    // Read once before the flight, so the icon heads for where the target is now and does not
    // follow it.
    const engine::Vector3 end = endPosition.position();
    // The icon grows for 0.25 s, waits 0.15 s and flies for 0.75 s, landing at 1.15 s. The second
    // scale to 1.0 starts from that size and so works as a 0.25 s hold; after one more second the
    // icon is retired, at 2.4 s.
    engine::Tweens::NewSequence()
        .Append(engine::DOScale(*image, 1.0f, 0.25))
        .AppendInterval(0.15)
        .Append(engine::DOMove(*image, end, 0.75).SetEase(engine::Ease::OutQuad))
        .AppendCallback([this] {
            // Counted again on landing, so the number changes when the icon reaches the tab,
            // although the unlock was saved earlier.
            UpdateCounters();
            if (moveEndFX) moveEndFX->SetActive(true);
        })
        .Append(engine::DOScale(*image, 1.0f, 0.25))
        .AppendInterval(1.0)
        .AppendCallback([this, handle = engine::Handle<engine::RectTransform>(image)] {
            if (moveEndFX) moveEndFX->SetActive(false);
            if (followFX) followFX->SetActive(false);
            // The icon may have been destroyed during the flight; then there is nothing to return
            // to the queue.
            if (!handle) return;
            handle->gameObject().SetActive(false);
            // Deactivated first, so queued icons stay invisible until ImageTween takes one out
            // again.
            FXImages.push(handle);
        })
        .SetTarget(this);
}
