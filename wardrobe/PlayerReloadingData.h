#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wardrobe/HairColorData.h"
#include "wardrobe/HairData.h"
#include "wardrobe/MakeupData.h"
#include "wardrobe/NecklaceData.h"
#include "wardrobe/OutfitData.h"

// The wardrobe catalogue, an asset of the content pack that the game only reads. An item's
// position in its list is its catalogue index, which the saved look stores; entry 0 of each
// list is the default look. Unlock keys are unique across all five lists.
//
// The asset: {"outfitDatas": [{"outfitSprite": "icon_suit0", "outfitName": "suit0",
// "buyType": "Money", "moneyCount": 100}, ...], "hairDatas": [{"hairSprite", "hairName", ...}],
// "hairColorDatas": [{"hairColor": [r, g, b, a], "hairColorSprite", ...}], "makeupDatas":
// [{"makeupSprite", "makeupTexture", ...}], "necklaceDatas": [{"necklaceSprite",
// "necklaceName", ...}]}; "buyType" is "Money", "AD" or "Gem", "moneyCount" defaults to 100.
class PlayerReloadingData {
public:
    std::vector<OutfitData> outfitDatas;
    std::vector<HairData> hairDatas;
    std::vector<HairColorData> hairColorDatas;
    std::vector<MakeupData> makeupDatas;
    std::vector<NecklaceData> necklaceDatas;

    // Empty, with the fault and its exact place logged, when the file is missing or malformed
    // (a list without entry 0, an unknown buy type, two items with one unlock key...).
    static std::optional<PlayerReloadingData> Load(const std::filesystem::path& file);
    static std::optional<PlayerReloadingData> Parse(std::string_view json, std::string_view origin);

    // The entry a saved index names. An index outside the list (a catalogue shortened after the
    // save was written) gives entry 0, with a warning naming `field`; null only for an empty list.
    template <class Item>
    static const Item* Saved(const std::vector<Item>& list, int index, std::string_view field);

private:
    static void WarnOutside(std::string_view field, int index, std::size_t size);
};

template <class Item>
const Item* PlayerReloadingData::Saved(const std::vector<Item>& list, int index,
                                       std::string_view field) {
    if (index >= 0 && static_cast<std::size_t>(index) < list.size()) {
        return &list[static_cast<std::size_t>(index)];
    }
    WarnOutside(field, index, list.size());
    return list.empty() ? nullptr : &list.front();
}
