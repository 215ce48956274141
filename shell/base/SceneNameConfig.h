#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"

// The authored chapter list: scene names in story order, indexed by GameData.sceneIndex.
// A JSON asset of the content pack: {"flagIndex": 0, "sceneNames": ["Chapter1", ...]}.
class SceneNameConfig {
public:
    int flagIndex = 0;
    std::vector<std::string> sceneNames;

    static constexpr auto Fields() {
        return std::tuple{
            engine::RecordField{"flagIndex", &SceneNameConfig::flagIndex},
            engine::RecordField{"sceneNames", &SceneNameConfig::sceneNames}.Required()};
    }

    // Empty (with the reason and its place logged) when the asset is missing or malformed.
    static std::optional<SceneNameConfig> Load(const std::filesystem::path& file);
    static std::optional<SceneNameConfig> Parse(std::string_view json, std::string_view origin);
};
