/*
 * Shows the gem and ticket balances and animates grants, driven by DataManager's events rather
 * than by direct calls. Init subscribes to those events and publishes purchaseFailed, which
 * IAPController calls when a purchase fails. The numbers are read from the save in DataRefresh,
 * while the flying pictures are decoration and change no count. Both kinds of picture share the
 * one pool, flyIns.
 */
#include "economy/GemCountPanel.h"

#include <string>

#include "shell/base/save/DataManager.h"
#include "shell/base/ui/UIManager.h"

namespace {
constexpr double kDelayStep = 0.025;
constexpr int kStepEvery = 5;
constexpr engine::Vector3 kTicketRotation{0, 0, -45};
}  // namespace

void GemCountPanel::ResetStatics() {
    purchaseFailed = nullptr;
}

void GemCountPanel::Init() {
    flyIns.SetOwner(*this);
    if (openIAPShopPanel) openIAPShopPanel->onClick.Add(this, [this] { OpenIAPShopPanel(); });
    DataManager::DataRefresh.Add(this, [this] { DataRefresh(); });
    DataManager::GemAnimation.Add(this, [this](int num, int gems) { GemAnimation(num, gems); });
    DataManager::ClothRicketAnimation.Add(this, [this](int count) { ClothRicketAnimation(count); });
    // The static function can outlive this panel, so it holds a handle and tests it instead of
    // capturing a bare pointer.
    purchaseFailed = [self = engine::Handle<GemCountPanel>(this)] {
        if (self) self->ShowFileImage();
    };
    failedToast.PurchaseFailedInit(*this);
}

void GemCountPanel::Show() {
    UIBase::Show();
    DataRefresh();
}

void GemCountPanel::DataRefresh() {
    const GameData& game = *DataManager::_gameData;
    if (gemCountText) gemCountText->text = std::to_string(game.gemCount);
    if (clothTicketCountText) clothTicketCountText->text = std::to_string(game.clothTicketCount);
}

// The count is the number of pictures, not of gems: a gem purchase sends 40 whatever it grants.
void GemCountPanel::GemAnimation(int num, int /*gemPlusCount*/) {
    if (!gemImagePosition) return;
    FlyInPool::Burst gems;
    gems.count = num;
    gems.sprite = gemSprite;
    gems.delayStep = kDelayStep;
    gems.stepEvery = kStepEvery;
    flyIns.Play(gems, *gemImagePosition);
}

void GemCountPanel::ClothRicketAnimation(int count) {
    if (!clothTicketImagePosition) return;
    FlyInPool::Burst tickets;
    tickets.count = count;
    tickets.sprite = clothTicketSprite;
    tickets.rotation = kTicketRotation;
    flyIns.Play(tickets, *clothTicketImagePosition);
}

void GemCountPanel::OpenIAPShopPanel() {
    if (UIManager::UI) UIManager::UI->OpenPanel(UIName::IAPShopPanel);
}

void GemCountPanel::ShowFileImage() {
    failedToast.ShowFileImage();
}
