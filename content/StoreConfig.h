#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/sdk/InAppStore.h"

// The products the store is initialised with: a JSON asset of the content pack,
// {"products": [{"name", "type", "storeIds": {store: id}, "price", "currency", "priceText"}]}.
struct StoreConfig {
    std::vector<engine::ProductDefinition> products;

    // Empty, with the problem logged by the file and its place in it, when it cannot be used.
    static std::optional<StoreConfig> Load(const std::filesystem::path& file);
    // The same from a text; `origin` names it in messages.
    static std::optional<StoreConfig> Parse(std::string_view json, std::string_view origin);
};
