#pragma once

#include <optional>
#include <string_view>

// Every overlay panel; a panel's object bears exactly its member's name.
enum class UIName {
    LevelPanel = 0,
    GameWinsPanle = 1,
    GameFailPanel = 2,
    MoneyPanel = 3,
    GoRenovationPanel = 4,
    StarterPackPanel = 5,
    GemCountPanel = 6,
    IAPShopPanel = 7,
    ClothTicketPanel = 8,
    Gems180Panel = 9,
    Gems180DiscountPanel = 10,
    BonusEpisodePanel = 11,
    Gems100DiscountPanel = 12,
    ClothAndHandPanel = 13,
    ChangeClothesPanel = 14,
    ADPapawPanel = 15,
    VolumePanel = 16,
};

// The member of that exact (case-sensitive) name.
std::optional<UIName> UINameFromString(std::string_view name);
std::string_view UINameToString(UIName name);
