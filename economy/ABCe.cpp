/*
 * Chooses which panel opens when gems run out and reports the pack offers. Players for whom
 * Gem100_groupA() holds, or who already have the 100-gem discount, get the shop if isNoADS is set
 * and the starter pack otherwise; the rest get the discount.
 */
#include "economy/ABCe.h"

#include "economy/GARemoteConfigsManager.h"
#include "economy/IAPController.h"
#include "engine/core/Debug.h"
#include "shell/base/save/DataManager.h"
#include "shell/base/ui/UIManager.h"

namespace {
// Called after the panel has been opened, so a missing controller costs the report and not the
// offer. The plain shop branch sends no such event.
void SendShowFunnel(ShopProductNames product) {
    if (IAPController* controller = IAPController::IAP()) {
        controller->IAP_GA_Event(product, IAP_GA_Type::noGem, IAP_Event_Type::Show);
    } else {
        engine::Debug::LogWarning("No purchase controller: the out-of-gems offer is not reported");
    }
}
}  // namespace

void ABCe::ShowAB() {
    UIManager* ui = UIManager::UI.Get();
    if (ui == nullptr) {
        engine::Debug::LogWarning("Out of gems before the panels are set up: no offer opens");
        return;
    }
    const GameData& game = *DataManager::_gameData;
    // The 100-gem discount is for the B group, and only until it has been bought once.
    if (GARemoteConfigsManager::Configs().Gem100_groupA() || game.KRV_GEM_100_Discount) {
        if (game.isNoADS) {
            ui->OpenPanel(UIName::IAPShopPanel);
        } else {
            ui->OpenPanel(UIName::StarterPackPanel);
            SendShowFunnel(ShopProductNames::KRV_Starter);
        }
        return;
    }
    ui->OpenPanel(UIName::Gems100DiscountPanel);
    SendShowFunnel(ShopProductNames::KRV_GEM_100_Discount);
}
