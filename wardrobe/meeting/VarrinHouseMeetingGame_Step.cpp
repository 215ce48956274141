/*
 * Runs one step of the dress-up from its table row. Init wires the slots and must come before
 * Show, which reads _Panel; taps then go through SelectButton to SelectIndex, and NextButton saves
 * the choice and shows the following step. A tap changes only the avatar and selectIndex, while
 * PlayerData's look is written on Next. Ticket counts are shared through DataManager, and its
 * DataRefresh hook is how a spent ticket reaches the badges.
 */
#include "wardrobe/meeting/VarrinHouseMeetingGame_Step.h"

#include "economy/IAPController.h"
#include "economy/MAXSDK.h"
#include "engine/sdk/Sdks.h"
#include "engine/tween/Tweens.h"
#include "shell/base/save/DataManager.h"
#include "shell/base/ui/UIManager.h"
#include "wardrobe/meeting/VarrinHouseMeetingGame_Panel.h"

namespace {

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// The look index of PlayerData a kind's Next writes.
int& LookField(ChangeClothesType kind) {
    PlayerData& player = *DataManager::_playerData;
    switch (kind) {
        case ChangeClothesType::Outfit:
            return player.outfitIndex;
        case ChangeClothesType::Haircut:
            return player.hairIndex;
        case ChangeClothesType::HaircutColor:
            return player.hairColorIndex;
        case ChangeClothesType::Makeup:
            return player.makeupIndex;
        case ChangeClothesType::Necklace:
            // Leaves the switch for the return below it, so the function ends in a valid reference
            // for every kind.
            break;
    }
    return player.necklaceIndex;
}

// The icon of a kind's catalogue entry.
std::shared_ptr<const engine::Sprite> Icon(const PlayerReloadingData& data, ChangeClothesType kind,
                                           int index) {
    const auto i = static_cast<std::size_t>(index);
    switch (kind) {
        case ChangeClothesType::Outfit:
            return data.outfitDatas[i].outfitSprite;
        case ChangeClothesType::Haircut:
            return data.hairDatas[i].hairSprite;
        case ChangeClothesType::HaircutColor:
            return data.hairColorDatas[i].hairColorSprite;
        case ChangeClothesType::Makeup:
            return data.makeupDatas[i].makeupSprite;
        case ChangeClothesType::Necklace:
            break;
    }
    return data.necklaceDatas[i].necklaceSprite;
}

}  // namespace

void VarrinHouseMeetingGame_Step::Init(VarrinHouseMeetingGame_Panel* panel) {
    _Panel = panel;
    const MeetingStep& row = Row();
    for (int slot = 0; slot < 3; ++slot) {
        const auto at = static_cast<std::size_t>(slot);
        if (selectButtons[at]) {
            selectButtons[at]->onClick.Add(this, [this, slot] { SelectButton(slot); });
        }
        // The content pack checks that the catalogue holds every entry of the table.
        if (iconImages[at])
            iconImages[at]->sprite = Icon(*panel->_data, row.kind, row.entries[at]);
    }
    if (nextButton) {
        nextButton->onClick.Add(this, [this] { NextButton(); });
        // Only a row with a starting choice shows Next at once: the necklace row starts at 1. The
        // rows with -1 keep it hidden until SelectIndex runs, so -1 is not stored as a look index.
        nextButton->gameObject().SetActive(row.initialSelect >= 0);
    }
    selectIndex = row.initialSelect;
    isClickAD = {};
    gameObject().SetActive(false);
    DataManager::DataRefresh.Add(this, [this] { DataRefresh(); });
}

void VarrinHouseMeetingGame_Step::Show() {
    const MeetingStep& row = Row();
    // The camera does not wait for showDelay: for the hairstyle row it goes on at once and the
    // step appears 1 second later.
    if (row.cameraOnAtShow) SetActive(cameraObject, true);
    if (row.showDelay <= 0) {
        gameObject().SetActive(true);
    } else {
        engine::Tweens::NewSequence()
            .AppendInterval(row.showDelay)
            .AppendCallback([step = engine::Handle<VarrinHouseMeetingGame_Step>(this)] {
                // The step may have been destroyed during the delay, hence the handle instead of a
                // bare pointer.
                if (step) step->gameObject().SetActive(true);
            })
            .SetTarget(this);
    }
    DataRefresh();
    GameData& game = *DataManager::_gameData;
    // isOpenCT sits on the panel, so all steps share the one offer. Returning because tickets
    // remain leaves it false: a player who enters with 1 ticket and spends it on an outfit gets
    // the offer when the hairstyle step is shown.
    if (game.clothTicketCount > 0 || _Panel->isOpenCT) return;
    if (game.isNoADS) {
        UIManager::UI->OpenPanel(UIName::ClothTicketPanel);
    } else {
        UIManager::UI->OpenPanel(UIName::StarterPackPanel);
        if (IAPController* store = IAPController::IAP()) {
            store->IAP_GA_Event(ShopProductNames::KRV_Starter, IAP_GA_Type::clothChanging,
                                IAP_Event_Type::Show);
        }
    }
    _Panel->isOpenCT = true;
}

void VarrinHouseMeetingGame_Step::DataRefresh() {
    isShowAds = DataManager::_gameData->clothTicketCount <= 0;
    for (int slot = 0; slot < 3; ++slot) {
        const auto at = static_cast<std::size_t>(slot);
        // Opened slots are skipped so that their badges stay hidden. With 1 ticket spent on the
        // second outfit slot, the count is 0: that slot keeps no badge, while the third changes
        // from the ticket badge to the advertisement badge.
        if (!Locked(slot) || isClickAD[at]) continue;
        SetActive(adObjects[at], isShowAds);
        SetActive(ctObjects[at], !isShowAds);
    }
}

// The slot counts from 0, as Init binds it, and is translated to a catalogue entry here: slot 2 of
// the outfit row gives entry 10.
void VarrinHouseMeetingGame_Step::SelectButton(int slot) {
    const auto at = static_cast<std::size_t>(slot);
    const int entry = Row().entries[at];
    if (!Locked(slot) || isClickAD[at]) {
        SelectIndex(entry);
        return;
    }
    GameData& game = *DataManager::_gameData;
    if (isShowAds) {
        MAXSDK::AD().ShowRewardedAd(
            Row().placements[at],
            [step = engine::Handle<VarrinHouseMeetingGame_Step>(this), at, entry] {
                // No step left when the reward arrives means no slot to open and no choice to
                // make.
                if (!step) return;
                step->isClickAD[at] = true;
                step->SelectIndex(entry);
                SetActive(step->adObjects[at], false);
                engine::Sdks::Analytics().DesignEvent("outlook_ads");
            });
    } else if (game.clothTicketCount >= 1) {
        game.clothTicketCount -= 1;
        // Set before the raise at the end, since DataRefresh uses it to leave this slot's badges
        // alone.
        isClickAD[at] = true;
        SelectIndex(entry);
        SetActive(ctObjects[at], false);
        engine::Sdks::Analytics().DesignEvent("Cloth Ticket");
    }
    DataManager::DataRefresh.Raise();
}

// Takes a catalogue index, not a slot; it must lie within the list of the row's kind, as it is
// used unchecked.
void VarrinHouseMeetingGame_Step::SelectIndex(int index) {
    selectIndex = index;
    if (nextButton) nextButton->gameObject().SetActive(true);
    PlayerReloadingScript* avatar = _Panel->_player.Get();
    // Without an avatar the choice still counts: selectIndex and Next are already set, so
    // NextButton can store it.
    if (avatar == nullptr) return;
    const PlayerReloadingData& data = *_Panel->_data;
    const auto i = static_cast<std::size_t>(index);
    switch (Row().kind) {
        case ChangeClothesType::Outfit:
            avatar->SetOutfit(data.outfitDatas[i].outfitName);
            break;
        case ChangeClothesType::Haircut:
            avatar->SetHair(data.hairDatas[i].hairName);
            break;
        case ChangeClothesType::HaircutColor:
            avatar->SetHairColor(data.hairColorDatas[i].hairColor);
            break;
        case ChangeClothesType::Makeup:
            avatar->SetMakeup(data.makeupDatas[i].makeupTexture);
            break;
        case ChangeClothesType::Necklace:
            avatar->SetNecklace(data.necklaceDatas[i].necklaceName);
            break;
    }
}

void VarrinHouseMeetingGame_Step::NextButton() {
    // LookField returns a reference, so this assignment writes straight into PlayerData.
    LookField(Row().kind) = selectIndex;
    gameObject().SetActive(false);
    if (Row().cameraOffAtNext) SetActive(cameraObject, false);
    if (VarrinHouseMeetingGame_Step* next = _Panel->Next(*this)) {
        next->Show();
        return;
    }
    // Reached when no step follows. The callback holds the panel, which owns GameWins, and raises
    // nothing if the panel is gone after the wait.
    engine::Tweens::NewSequence()
        .AppendInterval(VarrinHouseMeetingGame_Panel::kEndSeconds)
        .AppendCallback([panel = engine::Handle<VarrinHouseMeetingGame_Panel>(_Panel)] {
            if (panel) panel->GameWins.Raise();
        })
        .SetTarget(this);
}
