#include "story/BonusEpisodeConfig.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/Debug.h"

std::optional<BonusEpisodeConfig> BonusEpisodeConfig::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Debug::LogError("Bonus-episode list " + file.string() + " cannot be read");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

std::optional<BonusEpisodeConfig> BonusEpisodeConfig::Parse(std::string_view json,
                                                            std::string_view origin) {
    const auto root = nlohmann::json::parse(json, nullptr, false);
    const auto fail = [&](const std::string& why) -> std::optional<BonusEpisodeConfig> {
        engine::Debug::LogError("Bonus-episode list " + std::string(origin) + ": " + why);
        return std::nullopt;
    };
    if (!root.is_object() || !root.contains("datas") || !root["datas"].is_array()) {
        return fail("expected an object with a \"datas\" array");
    }
    BonusEpisodeConfig config;
    std::set<std::string> names;
    for (std::size_t i = 0; i < root["datas"].size(); ++i) {
        const auto& entry = root["datas"][i];
        const std::string where = "entry " + std::to_string(i);
        if (!entry.is_object()) return fail(where + " is not an object");
        const auto name = entry.find("sceneName");
        if (name == entry.end() || !name->is_string() || name->get<std::string>().empty()) {
            return fail(where + " has no \"sceneName\" text");
        }
        BonusEpisodeData data;
        data.sceneName = name->get<std::string>();
        if (!names.insert(data.sceneName).second) {
            return fail(where + " repeats the scene \"" + data.sceneName + "\"");
        }
        const auto crowns = entry.find("crownCount");
        if (crowns == entry.end() || !crowns->is_number_integer() || crowns->get<long long>() < 0 ||
            crowns->get<long long>() > 1'000'000) {
            return fail(where + " (\"" + data.sceneName +
                        "\") needs a \"crownCount\" of 0 or more");
        }
        data.crownCount = crowns->get<int>();
        const auto sprite = entry.find("episodeSprite");
        if (sprite != entry.end() && sprite->is_string()) {
            data.episodeSprite = engine::Sprite::Named(sprite->get<std::string>());
        }
        config.datas.push_back(std::move(data));
    }
    return config;
}
