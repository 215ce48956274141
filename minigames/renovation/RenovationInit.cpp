/*
 * Runs the purchase loop of the renovation screen. ShowUpgradePanel prices the goods at the saved
 * cursor, UpgradeButton opens the choice if it is affordable, Press unlocks or previews a design,
 * and ContinueButton pays, advances the cursor, saves and returns to the upgrade panel. Between
 * these steps the state lives in isUpgradeButton, tempRenovationGoods and the lock flags, while
 * the chosen design goes straight into the saved record. Unlocks and payments raise
 * DataManager::DataRefresh, whose listener redraws the money images and badges.
 */
#include "minigames/renovation/RenovationInit.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "economy/MAXSDK.h"
#include "engine/core/Debug.h"
#include "engine/sdk/Sdks.h"
#include "shell/base/GameFlow.h"
#include "shell/base/save/DataManager.h"
#include "shell/base/ui/UIManager.h"

namespace {
constexpr int kGemCounterLevel = 3;

GameData& Game() {
    return *DataManager::_gameData;
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// A listener of the balance hook whose screen has lost this object fails, and leaves the hook.
template <class T>
T& Need(const engine::Handle<T>& handle, const char* field) {
    if (!handle)
        throw std::runtime_error(std::string("the renovation screen's ") + field +
                                 " no longer exists");
    return *handle;
}
}  // namespace

std::string RenovationInit::GoodsFieldName(int areaIndex, int goodsIndex) {
    // A 32-bit int prints in at most 11 characters, sign included, so 16 leave room for the
    // terminator.
    char goods[16];
    // Pads but never cuts: 7 becomes 007, and 1234 stays 1234.
    std::snprintf(goods, sizeof goods, "%03d", goodsIndex);
    return "Renovation" + std::to_string(areaIndex) + goods;
}

void RenovationInit::Start() {
    if (UIManager* panels = UIManager::UI.Get()) {
        panels->CloseAllPanel();
        panels->OpenPanel(UIName::MoneyPanel);
        panels->OpenPanel(UIName::VolumePanel);
        panels->OpenPanel(UIName::ADPapawPanel);
        if (Game().level >= kGemCounterLevel) panels->OpenPanel(UIName::GemCountPanel);
    }
    RenovationData& record = *DataManager::_renovationData;
    if (record.isStart) {
        // Cleared before the save, so the stored record no longer counts as a first visit and the
        // event is not sent again on the next one.
        record.isStart = false;
        engine::Sdks::Analytics().DesignEvent("StartRenovation");
        // Also stores the record the house built on this first visit.
        DataManager::SaveData();
    }
    if (upgradeButton) upgradeButton->onClick.Add(this, [this] { UpgradeButton(); });
    if (backToStoryButton) backToStoryButton->onClick.Add(this, [this] { BackToStoryButton(); });
    if (continueButton) continueButton->onClick.Add(this, [this] { ContinueButton(); });
    if (aButton) aButton->onClick.Add(this, [this] { AButton(); });
    if (bButton) bButton->onClick.Add(this, [this] { BButton(); });
    SetActive(upgradePanel, false);
    SetActive(selectPanel, false);
    ShowUpgradePanel();
    refreshId_ = DataManager::DataRefresh.AddIsolated(this, [this] { DataRefresh(); });
}

void RenovationInit::OnDestroy() {
    // The listener captures this object, so it has to leave the hook before the object is gone.
    DataManager::DataRefresh.Remove(refreshId_);
}

// A missing controller counts as complete. Callers may therefore use renovationController
// unchecked once this has returned false.
bool RenovationInit::IsMax() const {
    return !renovationController || renovationController->IsMaxLevel();
}

RenovationGoodsData* RenovationInit::GetGoodsData() const {
    return renovationController ? renovationController->CurrentGoodsData() : nullptr;
}

// Having exactly the price is enough: at 300, money of 300 passes and 299 does not. Without a next
// goods the no-money image shows and the upgrade button is disabled, which is also the state at
// MAX.
void RenovationInit::ShowAffordable() {
    const RenovationGoodsData* next = IsMax() ? nullptr : GetGoodsData();
    const bool affordable = next != nullptr && Game().money >= next->price;
    SetActive(yesMoneyImage, affordable);
    SetActive(noMoneyImage, !affordable);
    isUpgradeButton = affordable;
}

void RenovationInit::ShowUpgradePanel() {
    SetActive(upgradePanel, true);
    // The area cameras stay as they are once everything is bought.
    if (!IsMax()) renovationController->ShowCamera();
    const RenovationGoodsData* next = IsMax() ? nullptr : GetGoodsData();
    if (upgradeMoneyText) upgradeMoneyText->text = next ? std::to_string(next->price) : kMax;
    ShowAffordable();
}

void RenovationInit::UpgradeButton() {
    if (!isUpgradeButton) return;
    SetActive(upgradePanel, false);
    ShowSelectPanel();
}

// A locked design shows exactly one of its badges, an unlocked one neither.
void RenovationInit::ShowLock(const Design& design) {
    SetActive(design.adBadge, design.locked && design.byAdvertisement);
    SetActive(design.ticketBadge, design.locked && !design.byAdvertisement);
}

void RenovationInit::ShowSelectPanel() {
    RenovationGoods* goods = renovationController ? renovationController->CurrentGoods() : nullptr;
    if (goods == nullptr) return;
    SetActive(selectPanel, true);
    tempRenovationGoods = goods;
    // One ticket count decides for both designs: with a ticket held, locked designs ask for it,
    // and only at zero do they offer the advertisement.
    const bool noTickets = Game().clothTicketCount <= 0;
    // Reloaded from the scene goods at each opening, so an unlock from an earlier choice does not
    // carry over. The flags must be set before ShowLock, which reads them through A() and B().
    isAAD = goods->aData.isAD;
    isShowAAD = noTickets;
    isBAD = goods->bData.isAD;
    isShowBAD = noTickets;
    ShowLock(A());
    ShowLock(B());
    if (aImage) aImage->sprite = goods->aData.sprite;
    if (bImage) bImage->sprite = goods->bData.sprite;
    // A locked design A is not previewed: B is, locked or not.
    ShowPrefabs(!isAAD);
}

// Previewing is also choosing: the design goes into the record at once, and ContinueButton buys
// whatever was shown last. The goods stays unbought until isUnlock is set there.
void RenovationInit::ShowPrefabs(bool showA) {
    if (tempRenovationGoods) tempRenovationGoods->Show(showA);
    if (RenovationGoodsData* data = GetGoodsData()) data->isShowA = showA;
}

void RenovationInit::AButton() {
    Press(A());
}

void RenovationInit::BButton() {
    Press(B());
}

// Handles three cases: an unlocked design is previewed, a locked one is opened by an advertisement
// or by a ticket. Design is const here but holds references, so assigning to its flags changes the
// screen's fields.
void RenovationInit::Press(const Design& design) {
    if (!design.locked) {
        ShowPrefabs(design.showA);
        return;
    }
    if (design.byAdvertisement) {
        // Copied because the Design is a temporary of AButton or BButton and may be gone when the
        // advertisement ends. The callback rebuilds it from the screen, which it holds by handle
        // and finds empty if the screen was destroyed meanwhile.
        const bool showA = design.showA;
        MAXSDK::AD().ShowRewardedAd(design.placement,
                                    [self = engine::Handle<RenovationInit>(this), showA] {
                                        if (!self) return;
                                        const Design unlocked = showA ? self->A() : self->B();
                                        unlocked.locked = false;
                                        SetActive(unlocked.adBadge, false);
                                        self->ShowPrefabs(showA);
                                        DataManager::DataRefresh.Raise();
                                    });
        return;
    }
    GameData& game = Game();
    if (game.clothTicketCount <= 0) {
        // The ticket went elsewhere since the badges were drawn: the design stays locked and
        // now shows its advertisement.
        engine::Debug::LogWarning("No cloth ticket is held: the design stays locked");
        design.byAdvertisement = true;
        ShowLock(design);
        return;
    }
    design.locked = false;
    game.clothTicketCount -= 1;
    SetActive(design.ticketBadge, false);
    ShowPrefabs(design.showA);
    // Lets the other design follow the new count: when the last ticket was just spent, DataRefresh
    // turns its badge, if still locked, into the advertisement one.
    DataManager::DataRefresh.Raise();
}

void RenovationInit::ContinueButton() {
    RenovationGoodsData* data = GetGoodsData();
    if (data == nullptr || !renovationController) return;
    RenovationData& record = *DataManager::_renovationData;
    GameData& game = Game();
    // Affordability was settled by the upgrade button.
    game.money -= data->price;
    // The cursor still points at the goods just paid for, so listeners compare the money with the
    // old price; ShowUpgradePanel below redraws for the next goods.
    DataManager::DataRefresh.Raise();
    // Sent before the cursor moves, since the field name is built from the indices of the bought
    // goods.
    engine::Sdks::Analytics().DesignEvent("RenovationGet",
                                          {{GoodsFieldName(record.areaIndex, record.goodsIndex),
                                            std::string(data->isShowA ? "A" : "B")}});
    data->isUnlock = true;
    // The next area once the scene's goods of this one are bought.
    if (++record.goodsIndex >= renovationController->GoodsCount(record.areaIndex)) {
        // In an area of 3 goods, buying index 2 makes goodsIndex 3 and moves the cursor to index 0
        // of the next area. After the last area, areaIndex equals the number of areas, which
        // IsMaxLevel reads as complete.
        ++record.areaIndex;
        record.goodsIndex = 0;
    }
    // Saved only now, so payment, unlock and new cursor are stored together.
    DataManager::SaveData();
    SetActive(selectPanel, false);
    tempRenovationGoods = nullptr;
    ShowUpgradePanel();
}

void RenovationInit::BackToStoryButton() {
    if (UIManager::UI) UIManager::UI->CloseAllPanel();
    // The chapter at sceneIndex: the offer advanced the sequence already.
    if (GameFlow::I) GameFlow::I->LoadingReloadScene();
}

void RenovationInit::DataRefresh() {
    // Called for the throw alone: a lost image ends the refresh before anything is redrawn.
    Need(noMoneyImage, "no-money image");
    Need(yesMoneyImage, "money image");
    if (IsMax()) {
        Need(upgradeMoneyText, "price text").text = kMax;
        ShowAffordable();
        return;
    }
    ShowAffordable();
    const bool noTickets = Game().clothTicketCount <= 0;
    // The list copies the Design values, but their references still reach the screen's flags.
    // Unlocked designs are skipped, so a changed ticket count never brings back their badges.
    for (const Design& design : {A(), B()}) {
        if (!design.locked) continue;
        design.byAdvertisement = noTickets;
        ShowLock(design);
    }
}
