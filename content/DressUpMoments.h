#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "wardrobe/ChangeClothesData.h"
#include "wardrobe/PlayerReloadingData.h"

// The chooser's dress-up moments of the chapters, an asset of the content pack keyed by the
// chapter's scene name:
// {"moments": {"Chapter3": {"ccTypeArray": ["Outfit", "Haircut", "HaircutColor"],
//   "OutfitIndexArray": [1, 2, 3, 4], "HaircutIndexArray": [1, 2, 3], ...}}}.
// Every index must name an entry of its catalogue list; one outside it is a content error that
// names the scene and the list.
class DressUpMoments {
public:
    std::map<std::string, ChangeClothesData, std::less<>> moments;

    static std::optional<DressUpMoments> Load(const std::filesystem::path& file,
                                              const PlayerReloadingData& catalogue);
    static std::optional<DressUpMoments> Parse(std::string_view json, std::string_view origin,
                                               const PlayerReloadingData& catalogue);

    // Null when the scene has no moment.
    const ChangeClothesData* Find(std::string_view scene) const;
};
