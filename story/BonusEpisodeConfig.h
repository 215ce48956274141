#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "story/BonusEpisodeData.h"

// The authored bonus-episode list, in display order. A JSON asset of the content pack:
// {"datas": [{"sceneName": "...", "episodeSprite": "art name", "crownCount": 20}, ...]}.
class BonusEpisodeConfig {
public:
    std::vector<BonusEpisodeData> datas;

    // Empty (with the file and entry logged) when the asset is missing or malformed: an entry
    // without a scene name, a repeated scene name, or a crown count that is not a whole number
    // of at least 0.
    static std::optional<BonusEpisodeConfig> Load(const std::filesystem::path& file);
    static std::optional<BonusEpisodeConfig> Parse(std::string_view json, std::string_view origin);
};
