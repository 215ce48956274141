#pragma once

#include "economy/ShopProductNames.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// The store's price text of one product on a product widget. While the store is not ready it
// shows its loading group and looks again every 5 s of real time (also while the game is
// paused); it never starts the store itself.
class RenovateIAPLoading : public engine::Component {
public:
    static constexpr double kRetrySeconds = 5;

    ShopProductNames shopProductName = ShopProductNames::KRV_Starter;
    engine::Handle<engine::GameObject> priceGroup;
    engine::Handle<engine::GameObject> loadingGroup;
    engine::Handle<engine::Text> priceText;
    // Real time since the last look.
    double CD = 0;
    bool isLoading = false;

    void Renovate();

protected:
    void Start() override;
    void Update() override;
};
