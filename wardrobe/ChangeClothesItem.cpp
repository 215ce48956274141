/*
 * Runs one chooser slot from display to purchase. Show works out the slot's state from ownership,
 * the way the item is sold and the ticket balance, and SelectButton later acts on that stored
 * state. Wearing and unlocking go back through the owning step's Select, since the step knows
 * which catalogue item stands at this position. A paid tap ends by raising DataRefresh, which
 * makes an open chooser refill its slots, so the item just bought is redrawn as owned. Init has to
 * run first, because it supplies the step and the analytics prefix.
 */
#include "wardrobe/ChangeClothesItem.h"

#include <cstdio>

#include "economy/ABCe.h"
#include "economy/MAXSDK.h"
#include "engine/sdk/Sdks.h"
#include "shell/base/save/DataManager.h"
#include "wardrobe/ChangeClothesStep.h"

namespace {

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void Design(const std::string& name) {
    engine::Sdks::Analytics().DesignEvent(name);
}

// The balances changed: the crowns fly in, the counters and the slots redraw.
void GrantCrowns(int crowns) {
    // The balance is changed before either signal, so listeners that read it while redrawing see
    // the new total.
    DataManager::_gameData->crown += crowns;
    DataManager::CrownAnimation.Raise(crowns);
    DataManager::DataRefresh.Raise();
}

}  // namespace

void ChangeClothesItem::Init(ChangeClothesStep* step, int id) {
    step_ = step;
    ID = id;
    eventName = step->Prefix();
    if (selectButton) selectButton->onClick.Add(this, [this] { SelectButton(); });
}

void ChangeClothesItem::Show(ReloadBuyType buyType, const std::string& unlockName, int itemPrice,
                             std::shared_ptr<const engine::Sprite> sprite) {
    // Slots are refilled on each refresh, so badges from the previous state are cleared before the
    // one that applies now is lit.
    for (const auto* badge : {&adButtobObject, &ctButtobObject, &moneyButtobObject,
                              &gemButtobObject, &gemCrownObject, &adCrownObject}) {
        SetActive(*badge, false);
    }
    const GameData& game = *DataManager::_gameData;
    if (DataManager::_playerData->GetReloadUnlock(unlockName)) {
        itemType = CC_ImageType::Unlock;
    } else if (buyType == ReloadBuyType::Money) {
        itemType = CC_ImageType::Money;
        SetActive(moneyButtobObject, true);
        if (moneyCountText) moneyCountText->text = std::to_string(itemPrice);
    } else if (buyType == ReloadBuyType::AD) {
        // Items sold for an advertisement can also be paid with a cloth ticket. With 2 tickets the
        // slot becomes CT; once a refresh finds 0, the same item goes back to AD. The crown badge
        // is lit either way, as both routes grant one crown.
        itemType = game.clothTicketCount <= 0 ? CC_ImageType::AD : CC_ImageType::CT;
        SetActive(itemType == CC_ImageType::AD ? adButtobObject : ctButtobObject, true);
        SetActive(adCrownObject, true);
    } else {
        itemType = CC_ImageType::Gem;
        SetActive(gemButtobObject, true);
        SetActive(gemCrownObject, true);
        if (gemCountText) gemCountText->text = std::to_string(itemPrice);
    }
    if (showSpriteImage) showSpriteImage->sprite = std::move(sprite);
    if (nameText) nameText->text = unlockName;
    // Kept for the tap, which compares it with the balance and deducts it.
    price = itemPrice;
    gameObject().SetActive(true);
}

void ChangeClothesItem::Hide() {
    gameObject().SetActive(false);
}

std::string ChangeClothesItem::AnalyticsName() const {
    // Sixteen bytes hold any 32-bit int, at most 11 characters, and the terminator. The width is a
    // minimum: level 7 gives "07" and level 123 stays "123".
    char level[16];
    std::snprintf(level, sizeof level, "%02d", DataManager::_gameData->level);
    return eventName + level + "_" + std::to_string(ID) + "_";
}

void ChangeClothesItem::SelectButton() {
    // A slot whose step offers no item at its place (an empty or short list) is inert.
    if (step_ == nullptr || !step_->Offers(ID)) return;
    GameData& game = *DataManager::_gameData;
    const std::string name = AnalyticsName();
    switch (itemType) {
        case CC_ImageType::Unlock:
            step_->Select(ID);
            break;
        case CC_ImageType::AD:
            // The slot may be gone when the reward callback runs, so it is held by handle and
            // checked. The name is captured by value, which lets the crown and the analytics go
            // through without the slot.
            MAXSDK::AD().ShowRewardedAd(name,
                                        [slot = engine::Handle<ChangeClothesItem>(this), name] {
                                            if (slot && slot->step_ != nullptr)
                                                slot->step_->Select(slot->ID);
                                            GrantCrowns(1);
                                            Design(name + "AD");
                                            Design("outlook_ads");
                                        });
            break;
        case CC_ImageType::CT:
            // The state dates from the last Show, so the balance is checked again here.
            if (game.clothTicketCount < 1) return;
            step_->Select(ID);
            // The ticket is taken before GrantCrowns raises DataRefresh, so the redraw sees both
            // the spent ticket and the new ownership.
            game.clothTicketCount -= 1;
            GrantCrowns(1);
            Design(name + "CT");
            break;
        case CC_ImageType::Gem:
            // A balance equal to the price is enough. With 20 gems and a price of 30 nothing is
            // spent, selected or logged.
            if (game.gemCount < price) {
                ABCe::ShowAB();
                return;
            }
            step_->Select(ID);
            game.crown += 2;
            game.gemCount -= price;
            DataManager::CrownAnimation.Raise(2);
            DataManager::DataRefresh.Raise();
            Design(name + "Gem");
            break;
        case CC_ImageType::Money:
            if (game.money < price) return;
            game.money -= price;
            step_->Select(ID);
            DataManager::DataRefresh.Raise();
            Design(name + "Money");
            break;
    }
}
