#include "content/GameSettings.h"

#include <cstdlib>

namespace {

void Override(std::string& setting, const char* environment) {
    const char* value = std::getenv(environment);
    if (value != nullptr && *value != '\0') setting = value;
}

GameSettings Read(const engine::AssetNode& root) {
    return engine::ReadAsset<GameSettings>(root);
}

}  // namespace

std::optional<GameSettings> GameSettings::Parse(std::string_view json, std::string_view origin) {
    return engine::JsonAsset::LoadText(json, origin, "Settings", Read);
}

std::optional<GameSettings> GameSettings::Load(const std::filesystem::path& file) {
    auto settings = engine::JsonAsset::LoadFile(file, "Settings", Read);
    if (!settings) return std::nullopt;
    Override(settings->attributionAppKey, "STORY_ATTRIBUTION_APP_KEY");
    Override(settings->catalogueBaseURL, "STORY_CATALOGUE_BASE_URL");
    Override(settings->ads.sdkKey, "STORY_AD_SDK_KEY");
    return settings;
}
