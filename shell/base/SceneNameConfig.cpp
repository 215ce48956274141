/*
 * Turns chapter-list JSON, from a file or from text, into a config through one shared reader, so
 * both routes apply the same checks.
 */
#include "shell/base/SceneNameConfig.h"

namespace {

constexpr std::string_view kWhat = "Chapter list";

SceneNameConfig Read(const engine::AssetNode& root) {
    auto config = engine::ReadAsset<SceneNameConfig>(root);
    for (const engine::AssetNode& name : root["sceneNames"].Items()) {
        // An empty entry makes the whole list malformed; otherwise a sceneIndex could land on a
        // chapter with no scene to load.
        if (name.String().empty()) name.Fail("must not be empty");
    }
    return config;
}

}  // namespace

std::optional<SceneNameConfig> SceneNameConfig::Load(const std::filesystem::path& file) {
    return engine::JsonAsset::LoadFile(file, kWhat, Read);
}

std::optional<SceneNameConfig> SceneNameConfig::Parse(std::string_view json,
                                                      std::string_view origin) {
    return engine::JsonAsset::LoadText(json, origin, kWhat, Read);
}
