#pragma once

#include <string_view>

#include "engine/core/Component.h"

// The store's products; the member names are also the product names the store reports back.
enum class ShopProductNames {
    KRV_Starter = 0,
    KRV_GEM_90 = 1,
    KRV_GEM_900 = 2,
    KRV_GEM_2700 = 3,
    KRV_GEM_180 = 4,
    KRV_GEM_180_Discount = 5,
    KRV_GEM_100_Discount = 6,
    KRV_Coffee = 7,
};

// Where a purchase-funnel event happens; nil keeps the placement recorded last.
enum class IAP_GA_Type {
    nil = 0,
    shop = 1,
    noGem = 2,
    clothChanging = 3,
    noAds = 4,
};

// The step of a purchase-funnel event.
enum class IAP_Event_Type {
    Show = 0,
    Click = 1,
    Purchased = 2,
};

std::string_view ShopProductNamesToString(ShopProductNames product);
std::string_view IAP_GA_TypeToString(IAP_GA_Type placement);
std::string_view IAP_Event_TypeToString(IAP_Event_Type step);

// The game's only user of the store. One is placed in the first scene and reached through IAP().
class IAPController : public engine::Component {
public:
    // Back to the state of a fresh start; every new engine runs it (see engine::Statics).
    static void ResetStatics();

    // Null until a controller has been created.
    static IAPController* IAP();

    // Product of the last funnel event.
    ShopProductNames iap_ap_Type = ShopProductNames::KRV_Starter;
    // Placement of the last funnel event whose placement was not nil.
    IAP_GA_Type iap_GA_Type = IAP_GA_Type::nil;

    // Records the product (and the placement unless nil) and sends the design event
    // placement_step_product, e.g. "shop_Click_KRV_GEM_90".
    void IAP_GA_Event(ShopProductNames iap_ap_Type, IAP_GA_Type iap_GA_Type,
                      IAP_Event_Type iap_Event_Type);

protected:
    void Awake() override;
};
