#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/json/JsonAsset.h"
#include "story/BonusEpisodeData.h"

// The authored bonus-episode list, in display order. A JSON asset of the content pack:
// {"datas": [{"sceneName": "...", "episodeSprite": "art name", "crownCount": 20}, ...]}.
class BonusEpisodeConfig {
public:
    std::vector<BonusEpisodeData> datas;

    // Empty (with the file and the exact place logged) when the asset is malformed: an entry
    // without a scene name, a repeated scene name, or a crown count that is not a whole number
    // from 0 to 1,000,000.
    static std::optional<BonusEpisodeConfig> Parse(std::string_view json, std::string_view origin);
    // The entries of a list of them, as in "datas"; throws engine::AssetFormatError.
    static BonusEpisodeConfig Read(const engine::AssetNode& list);
};
