#pragma once

#include <functional>
#include <memory>

#include "economy/FlyInPool.h"
#include "economy/ToastPool.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/base/ui/UIBase.h"

// The gem and cloth-ticket counter (UIName::GemCountPanel). It shows the balances, flies gems
// and tickets in when they are granted, opens the shop from its plus button and plays the
// purchase-failed toast; it changes no balance itself.
class GemCountPanel : public UIBase {
public:
    // The purchase-failed toast; set by the counter's Init.
    static inline std::function<void()> purchaseFailed;

    // Back to the state of a fresh start; every new engine runs it (see engine::Statics).
    static void ResetStatics();

    engine::Handle<engine::Button> openIAPShopPanel;
    engine::Handle<engine::Text> gemCountText;
    engine::Handle<engine::Text> clothTicketCountText;
    // The template and parent of the flying pictures, and the pool of idle copies.
    FlyInPool flyIns;
    engine::Handle<engine::Transform> gemImagePosition;
    engine::Handle<engine::Transform> clothTicketImagePosition;
    std::shared_ptr<const engine::Sprite> gemSprite;
    std::shared_ptr<const engine::Sprite> clothTicketSprite;
    // The purchase-failed toast.
    ToastPool failedToast;

    void Init() override;
    void Show() override;
    void DataRefresh();
    // `num` gems fly to the gem icon; `gemPlusCount` is the amount granted, not shown.
    void GemAnimation(int num, int gemPlusCount);
    // `count` tickets fly to the ticket icon, all at once.
    void ClothRicketAnimation(int count);
    void OpenIAPShopPanel();
    void ShowFileImage();
};
