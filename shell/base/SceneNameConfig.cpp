#include "shell/base/SceneNameConfig.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Debug.h"

std::optional<SceneNameConfig> SceneNameConfig::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Debug::LogError("Chapter list " + file.string() + " cannot be read");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

std::optional<SceneNameConfig> SceneNameConfig::Parse(std::string_view json,
                                                      std::string_view origin) {
    const auto root = nlohmann::json::parse(json, nullptr, false);
    const auto fail = [&](const std::string& why) -> std::optional<SceneNameConfig> {
        engine::Debug::LogError("Chapter list " + std::string(origin) + ": " + why);
        return std::nullopt;
    };
    if (!root.is_object() || !root.contains("sceneNames") || !root["sceneNames"].is_array()) {
        return fail("expected an object with a \"sceneNames\" array");
    }
    SceneNameConfig config;
    if (root.contains("flagIndex") && root["flagIndex"].is_number_integer()) {
        config.flagIndex = root["flagIndex"].get<int>();
    }
    for (const auto& name : root["sceneNames"]) {
        if (!name.is_string() || name.get<std::string>().empty()) {
            return fail("every scene name must be a non-empty text");
        }
        config.sceneNames.push_back(name.get<std::string>());
    }
    return config;
}
