/*
 * Reads the settings asset from a file or a text through one shared reader, and lays environment
 * variables over three of the fields. Of the ways to read, only Load applies them, after the asset
 * has been read, so a variable wins over the asset's value.
 */
#include "content/GameSettings.h"

#include <cstdlib>

namespace {

void Override(std::string& setting, const char* environment) {
    const char* value = std::getenv(environment);
    // An empty variable counts as unset, so it cannot blank a setting.
    if (value != nullptr && *value != '\0') setting = value;
}

GameSettings Read(const engine::AssetNode& root) {
    return engine::ReadAsset<GameSettings>(root);
}

}  // namespace

std::optional<GameSettings> GameSettings::Parse(std::string_view json, std::string_view origin) {
    return engine::JsonAsset::LoadText(json, origin, "Settings", Read);
}

std::optional<GameSettings> GameSettings::ReadFile(const std::filesystem::path& file) {
    return engine::JsonAsset::LoadFile(file, "Settings", Read);
}

void GameSettings::ApplyEnvironment() {
    Override(attributionAppKey, "STORY_ATTRIBUTION_APP_KEY");
    Override(catalogueBaseURL, "STORY_CATALOGUE_BASE_URL");
    Override(ads.sdkKey, "STORY_AD_SDK_KEY");
}

std::optional<GameSettings> GameSettings::Load(const std::filesystem::path& file) {
    auto settings = ReadFile(file);
    if (settings) settings->ApplyEnvironment();
    return settings;
}
