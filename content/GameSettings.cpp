#include "content/GameSettings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

namespace {
std::string Setting(const nlohmann::json& root, const char* key, const char* environment) {
    if (const char* value = std::getenv(environment); value != nullptr && *value != '\0') return value;
    return root.value(key, std::string());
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
    return settings;
}
