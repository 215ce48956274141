#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// A consumable can be bought again and again; a non-consumable is owned once and for good.
enum class ProductType { Consumable, NonConsumable };

// "Consumable", "NonConsumable"; and back, none for another text.
std::string_view ProductTypeName(ProductType type);
std::optional<ProductType> ProductTypeFromName(std::string_view name);

// One product as the game configures it: its own name, its identifier in each store, its kind
// and its price as the store shows it to the player.
struct ProductDefinition {
    std::string name;
    // Store name (InAppStore::kGooglePlay, kAppStore) to that store's identifier.
    std::map<std::string, std::string, std::less<>> storeIds;
    ProductType type = ProductType::Consumable;
    std::string localizedPriceString;
    double price = 0;
    std::string isoCurrencyCode;

    // The identifier in that store; empty when it has none.
    std::string StoreId(std::string_view store) const;
};

// A product as the store reports it back: its definition and, for a non-consumable, whether
// this install owns it.
struct StoreProduct {
    ProductDefinition definition;
    bool owned = false;
};

enum class StoreStatus { Success, Failed, Cancelled };

// "Success", "Failed", "Cancelled".
std::string_view StoreStatusName(StoreStatus status);

// The phone's in-app purchase service. It is initialised once with the products it sells, then
// buys them one at a time. Every answer arrives later on the main thread, inside the frame
// loop, also while the game is paused.
class InAppStore : public Object {
public:
    static constexpr const char* kGooglePlay = "GooglePlay";
    static constexpr const char* kAppStore = "AppStore";

    using InitializeCompletion = std::function<void(StoreStatus status, const std::string& message,
                                                    const std::vector<StoreProduct>& products)>;
    using PurchaseCompletion = std::function<void(StoreStatus status, const std::string& message,
                                                  const StoreProduct& product)>;

    virtual bool IsInitialized() = 0;
    // Answers once; a failed initialisation may be tried again.
    virtual void Initialize(std::vector<ProductDefinition> products, InitializeCompletion done) = 0;
    // Answers once: bought, failed (with the reason) or cancelled by the player.
    virtual void Purchase(std::string_view productName, PurchaseCompletion done) = 0;
    // The price text of a product the store sells; empty when it sells none of that name.
    virtual std::string LocalizedPriceString(std::string_view productName) = 0;
    // The store's own record of the product with that identifier in this store.
    virtual std::optional<StoreProduct> ProductWithStoreId(std::string_view storeId) = 0;
    // The store this install runs on (kGooglePlay or kAppStore).
    virtual std::string_view StoreName() = 0;
};

}  // namespace engine
