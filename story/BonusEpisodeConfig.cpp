/*
 * Turns the JSON list of bonus episodes into checked entries. Parse unwraps the "datas" member and
 * passes it to Read, which validates one entry at a time and stops at the first bad one, so a
 * caller never gets a partly read list.
 */
#include "story/BonusEpisodeConfig.h"

#include <set>
#include <string>

std::optional<BonusEpisodeConfig> BonusEpisodeConfig::Parse(std::string_view json,
                                                            std::string_view origin) {
    return engine::JsonAsset::LoadText(json, origin, "Bonus-episode list",
                                       [](const engine::AssetNode& root) {
                                           root.ExpectObject({"datas"});
                                           return Read(root["datas"]);
                                       });
}

BonusEpisodeConfig BonusEpisodeConfig::Read(const engine::AssetNode& list) {
    BonusEpisodeConfig config;
    std::set<std::string> names;
    for (const engine::AssetNode& entry : list.Items()) {
        entry.ExpectObject({"sceneName", "episodeSprite", "crownCount"});
        BonusEpisodeData data;
        // The node is kept beside its value, so that a failure can be raised on the very field at
        // fault.
        const engine::AssetNode name = entry["sceneName"];
        data.sceneName = name.String();
        if (data.sceneName.empty()) name.Fail("must not be empty");
        // insert reports false for a name already in the set. The name is also the key of the
        // unlock entry, so two episodes sharing it would share one unlock.
        if (!names.insert(data.sceneName).second) {
            name.Fail("repeats the scene \"" + data.sceneName + "\"");
        }
        const engine::AssetNode crowns = entry["crownCount"];
        data.crownCount = crowns.Int();
        // Both ends are allowed: 0 and 1000000 pass, -1 and 1000001 fail.
        if (data.crownCount < 0 || data.crownCount > 1'000'000) {
            crowns.Fail("must be from 0 to 1000000");
        }
        // The picture is optional; without it the pointer stays null.
        if (entry.Has("episodeSprite")) {
            data.episodeSprite = engine::Sprite::Named(entry["episodeSprite"].String());
        }
        config.datas.push_back(std::move(data));
    }
    return config;
}
