#pragma once

#include <optional>
#include <string_view>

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
// The product of exactly that name (case-sensitive); none for any other text.
std::optional<ShopProductNames> ShopProductNamesFromString(std::string_view name);
std::string_view IAP_GA_TypeToString(IAP_GA_Type placement);
std::string_view IAP_Event_TypeToString(IAP_Event_Type step);

// What a product grants and what it is worth: fixed by the game, whatever the store's price text.
struct ShopProduct {
    ShopProductNames name;
    int gems;
    int clothTickets;
    // The business event's amount, in US cents.
    int amountCents;
};

// The catalogue entry of a product.
const ShopProduct& ShopCatalogue(ShopProductNames product);
