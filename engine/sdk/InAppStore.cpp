/*
 * Translates the store's enums to text, product types also back from text, and finds a product's
 * identifier for a given store. Names must match exactly, including case.
 */
#include "engine/sdk/InAppStore.h"

namespace engine {

std::string_view ProductTypeName(ProductType type) {
    return type == ProductType::NonConsumable ? "NonConsumable" : "Consumable";
}

std::optional<ProductType> ProductTypeFromName(std::string_view name) {
    if (name == "Consumable") return ProductType::Consumable;
    if (name == "NonConsumable") return ProductType::NonConsumable;
    return std::nullopt;
}

std::string ProductDefinition::StoreId(std::string_view store) const {
    // The map compares with std::less<>, so the view is looked up without building a std::string
    // first.
    const auto found = storeIds.find(store);
    return found == storeIds.end() ? std::string() : found->second;
}

std::string_view StoreStatusName(StoreStatus status) {
    switch (status) {
        case StoreStatus::Success:
            return "Success";
        case StoreStatus::Failed:
            return "Failed";
        case StoreStatus::Cancelled:
            return "Cancelled";
    }
    // A value outside the enum counts as a failure, not as a success.
    return "Failed";
}

}  // namespace engine
