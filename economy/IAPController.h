#pragma once

#include <string>
#include <vector>

#include "economy/ShopProductNames.h"
#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/sdk/InAppStore.h"

// The game's only user of the store. One is placed in the first scene and reached through IAP().
// It starts the store, buys catalogue products for the shop and the offers, grants what a
// purchase brings, reports it and saves, and sends the purchase-funnel events.
class IAPController : public engine::Component {
public:
    // The store whose products are looked up for the attribution report.
    static constexpr const char* kAttributionStore = engine::InAppStore::kGooglePlay;

    // Back to the state of a fresh start; every new engine runs it (see engine::Statics).
    static void ResetStatics();

    // Null until a controller has been created.
    static IAPController* IAP();

    // The store configuration: what the store is initialised with.
    std::vector<engine::ProductDefinition> products;

    // Raised after a store initialisation has applied the starter pack's ownership.
    engine::Hook<> IsKRV_Starter;
    // Result hooks, one per product. The starter pack's argument is its ownership; the others
    // are raised with true after a successful purchase.
    engine::Hook<bool> KRV_Starter;
    engine::Hook<bool> KRV_GEM_90;
    engine::Hook<bool> KRV_GEM_900;
    engine::Hook<bool> KRV_GEM_2700;
    engine::Hook<bool> KRV_GEM_180;
    engine::Hook<bool> KRV_GEM_180_Discount;
    engine::Hook<bool> KRV_GEM_100_Discount;
    engine::Hook<bool> KRV_Coffee;

    // Product of the last funnel event.
    ShopProductNames iap_ap_Type = ShopProductNames::KRV_Starter;
    // Placement of the last funnel event whose placement was not nil.
    IAP_GA_Type iap_GA_Type = IAP_GA_Type::nil;

    // The result hook of a product.
    engine::Hook<bool>& ResultHook(ShopProductNames product);

    // Records the product (and the placement unless nil) and sends the design event
    // placement_step_product, e.g. "shop_Click_KRV_GEM_90".
    void IAP_GA_Event(ShopProductNames iap_ap_Type, IAP_GA_Type iap_GA_Type,
                      IAP_Event_Type iap_Event_Type);
    // Starts a purchase when the store is initialised; otherwise does nothing. The result
    // arrives later.
    void ProductBoughtCallback(ShopProductNames shopProductNames);
    // Starts the store's initialisation when it is not initialised.
    void IsInitialized();
    void InitializeResultCallback(engine::StoreStatus status, const std::string& message,
                                  const std::vector<engine::StoreProduct>& records);
    void ProductBoughtCallback(engine::StoreStatus status, const std::string& message,
                               const engine::StoreProduct& product);
    // The shop's restore button: purchases are not restored.
    void RestorePurchases() {}

protected:
    void Awake() override;
    void Start() override;

private:
    void Grant(const ShopProduct& product, const engine::StoreProduct& record);
    void Report(const ShopProduct& product, const engine::StoreProduct& record);
};
