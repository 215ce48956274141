#pragma once

#include <optional>
#include <string_view>

// How a locked wardrobe item is obtained.
enum class ReloadBuyType {
    Money = 0,
    // A rewarded advertisement, or one cloth ticket while the player holds any.
    AD = 1,
    Gem = 2,
};

std::optional<ReloadBuyType> ReloadBuyTypeFromString(std::string_view name);
std::string_view ReloadBuyTypeToString(ReloadBuyType type);
