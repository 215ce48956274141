/*
 * Converts buy types to and from exact, case-sensitive names; parsing compares with the printed
 * name, so both directions share one spelling.
 */
#include "wardrobe/ReloadBuyType.h"

std::optional<ReloadBuyType> ReloadBuyTypeFromString(std::string_view name) {
    // A type left out here would never parse.
    for (ReloadBuyType type : {ReloadBuyType::Money, ReloadBuyType::AD, ReloadBuyType::Gem}) {
        if (ReloadBuyTypeToString(type) == name) return type;
    }
    return std::nullopt;
}

std::string_view ReloadBuyTypeToString(ReloadBuyType type) {
    switch (type) {
        case ReloadBuyType::Money:
            return "Money";
        case ReloadBuyType::AD:
            return "AD";
        case ReloadBuyType::Gem:
            return "Gem";
    }
    return "Gem";
}
