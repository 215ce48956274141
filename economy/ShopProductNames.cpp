/*
 * Maps products, placements and funnel steps to their names, and products to what they grant. Enum
 * values serve directly as array positions, so a new or moved member needs the same change in its
 * table here. Only the lookup from text to product searches by name.
 */
#include "economy/ShopProductNames.h"

#include <array>
#include <cstddef>

namespace {

struct Entry {
    std::string_view name;
    ShopProduct product;
};

// In member order.
constexpr std::array<Entry, 8> kCatalogue{{
    {"KRV_Starter", {ShopProductNames::KRV_Starter, 180, 3, 499}},
    {"KRV_GEM_90", {ShopProductNames::KRV_GEM_90, 90, 0, 99}},
    {"KRV_GEM_900", {ShopProductNames::KRV_GEM_900, 1070, 0, 999}},
    {"KRV_GEM_2700", {ShopProductNames::KRV_GEM_2700, 3895, 0, 2999}},
    {"KRV_GEM_180", {ShopProductNames::KRV_GEM_180, 180, 0, 199}},
    {"KRV_GEM_180_Discount", {ShopProductNames::KRV_GEM_180_Discount, 180, 0, 99}},
    {"KRV_GEM_100_Discount", {ShopProductNames::KRV_GEM_100_Discount, 100, 0, 99}},
    {"KRV_Coffee", {ShopProductNames::KRV_Coffee, 0, 0, 399}},
}};

constexpr std::array<std::string_view, 5> kPlacements{"nil", "shop", "noGem", "clothChanging",
                                                      "noAds"};
constexpr std::array<std::string_view, 3> kSteps{"Show", "Click", "Purchased"};

// The sign is tested before the cast, since a negative index would turn into a huge unsigned one.
// With the five placements, index 4 gives "noAds" and index 5 gives "unknown".
template <std::size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N
               ? names[static_cast<std::size_t>(index)]
               : "unknown";
}

// A value outside the catalogue falls back to entry 0, KRV_Starter, so the reference is valid for
// any input: 8 fails the test against size 8 and becomes 0.
const Entry& EntryOf(ShopProductNames product) {
    const auto index = static_cast<std::size_t>(product);
    return kCatalogue[index < kCatalogue.size() ? index : 0];
}

}  // namespace

std::string_view ShopProductNamesToString(ShopProductNames product) {
    return EntryOf(product).name;
}

std::optional<ShopProductNames> ShopProductNamesFromString(std::string_view name) {
    for (const Entry& entry : kCatalogue) {
        if (entry.name == name) return entry.product.name;
    }
    return std::nullopt;
}

std::string_view IAP_GA_TypeToString(IAP_GA_Type placement) {
    return NameAt(kPlacements, static_cast<int>(placement));
}

std::string_view IAP_Event_TypeToString(IAP_Event_Type step) {
    return NameAt(kSteps, static_cast<int>(step));
}

const ShopProduct& ShopCatalogue(ShopProductNames product) {
    return EntryOf(product).product;
}
