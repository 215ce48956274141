/*
 * Sells one cloth ticket for gems and sends the player to the shop when the gems do not suffice.
 * Show resets the flags, refreshes the count and pauses the game. A purchase raises DataRefresh,
 * which this panel also listens to, so its own count line is redrawn that way.
 */
#include "economy/ClothTicketPanel.h"

#include <string>

#include "engine/localization/LocalizationTable.h"
#include "engine/sdk/Sdks.h"
#include "shell/base/save/DataManager.h"
#include "shell/base/ui/UIManager.h"

void ClothTicketPanel::ResetStatics() {
    isOpenIAP = false;
}

void ClothTicketPanel::Init() {
    if (getButton) getButton->onClick.Add(this, [this] { GetButton(); });
    if (noThanksButton) noThanksButton->onClick.Add(this, [this] { NoThanksButton(); });
    DataManager::DataRefresh.Add(this, [this] { DataRefresh(); });
}

void ClothTicketPanel::Show() {
    UIBase::Show();
    isOpenIAP = false;
    PlayOpen();
    isClick = false;
    DataRefresh();
    PauseGame();
    EndOpenWithoutAnimator();
}

void ClothTicketPanel::DataRefresh() {
    if (clothTicketCount) clothTicketCount->text = CountLine();
}

std::string ClothTicketPanel::CountLine() {
    // Without a translation the term itself is shown, so 3 tickets read "You have :3".
    return engine::LocalizationTable::GetTranslation(kCountTerm).value_or(kCountTerm) +
           std::to_string(DataManager::_gameData->clothTicketCount);
}

void ClothTicketPanel::GetButton() {
    if (!isClick) return;
    GameData& game = *DataManager::_gameData;
    // Exactly 90 gems is enough and leaves 0; 89 would give -1 and goes to the shop.
    if (game.gemCount - kTicketPrice >= 0) {
        game.gemCount -= kTicketPrice;
        GameData::Grant(game.clothTicketCount, 1);
        // Raised after both counters have changed, so listeners read the new balance and ticket
        // count together.
        DataManager::DataRefresh.Raise();
        DataManager::ClothRicketAnimation.Raise(1);
        engine::Sdks::Analytics().DesignEvent("PurchaseClothTicket");
        return;
    }
    isOpenIAP = true;
    if (UIManager::UI) UIManager::UI->OpenPanel(UIName::IAPShopPanel);
}
