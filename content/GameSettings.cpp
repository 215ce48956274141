#include "content/GameSettings.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Debug.h"

namespace {
// A value of another type is logged by key (never shown: it may be a secret) and reads empty.
std::string Setting(const nlohmann::json& root, const char* key,
                    const char* environment = nullptr) {
    if (environment != nullptr) {
        const char* value = std::getenv(environment);
        if (value != nullptr && *value != '\0') return value;
    }
    const auto found = root.find(key);
    if (found == root.end()) return {};
    if (!found->is_string()) {
        engine::Debug::LogError(std::string("Setting \"") + key +
                                "\" is not a text; it is left empty");
        return {};
    }
    return found->get<std::string>();
}

bool Flag(const nlohmann::json& root, const char* key, bool fallback) {
    const auto found = root.find(key);
    if (found == root.end()) return fallback;
    if (!found->is_boolean()) {
        engine::Debug::LogError(std::string("Setting \"") + key +
                                "\" is not true or false; using " + (fallback ? "true" : "false"));
        return fallback;
    }
    return found->get<bool>();
}
}  // namespace

std::optional<GameSettings> GameSettings::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const auto root = nlohmann::json::parse(text.str(), nullptr, false);
    if (!in || !root.is_object()) {
        engine::Debug::LogError("Settings " + file.string() + " are missing or not a JSON object");
        return std::nullopt;
    }
    GameSettings settings;
    settings.attributionAppKey = Setting(root, "attributionAppKey", "STORY_ATTRIBUTION_APP_KEY");
    settings.catalogueBaseURL = Setting(root, "catalogueBaseURL", "STORY_CATALOGUE_BASE_URL");
    settings.instagramURL = Setting(root, "instagramURL");
    settings.facebookURL = Setting(root, "facebookURL");
    settings.tiktokURL = Setting(root, "tiktokURL");
    settings.appStoreURL = Setting(root, "appStoreURL");
    AdSettings& ads = settings.ads;
    ads.sdkKey = Setting(root, "adSdkKey", "STORY_AD_SDK_KEY");
    ads.interstitialAdUnitId = Setting(root, "interstitialAdUnitId");
    ads.rewardedAdUnitId = Setting(root, "rewardedAdUnitId");
    ads.bannerAdUnitId = Setting(root, "bannerAdUnitId");
    ads.appOpenAdUnitId = Setting(root, "appOpenAdUnitId");
    ads.mrecAdUnitId = Setting(root, "mrecAdUnitId");
    ads.maxDebug = Flag(root, "maxDebug", false);
    return settings;
}
