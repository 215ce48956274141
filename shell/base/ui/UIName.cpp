/*
 * Translates between UIName members and their names through one table whose positions are the enum
 * values, so its order must follow the enum.
 */
#include "shell/base/ui/UIName.h"

#include <array>

namespace {
constexpr std::array<std::string_view, 17> kNames{
    "LevelPanel",           "GameWinsPanle",     "GameFailPanel",        "MoneyPanel",
    "GoRenovationPanel",    "StarterPackPanel",  "GemCountPanel",        "IAPShopPanel",
    "ClothTicketPanel",     "Gems180Panel",      "Gems180DiscountPanel", "BonusEpisodePanel",
    "Gems100DiscountPanel", "ClothAndHandPanel", "ChangeClothesPanel",   "ADPapawPanel",
    "VolumePanel",
};
}  // namespace

std::optional<UIName> UINameFromString(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        // "MoneyPanel" is found at position 3, the value of UIName::MoneyPanel.
        if (kNames[i] == name) return static_cast<UIName>(i);
    }
    return std::nullopt;
}

std::string_view UINameToString(UIName name) {
    // at() throws std::out_of_range for a value past the table, such as 17.
    return kNames.at(static_cast<std::size_t>(name));
}
