#include "app/RecordsView.h"

#include <string>

#include "engine/json/Fields.h"
#include "engine/prefs/PlayerPrefs.h"
#include "shell/base/save/DataManager.h"

namespace {

using Json = nlohmann::ordered_json;

template <class Record>
Json InMemory(const std::unique_ptr<Record>& record) {
    return record ? engine::ToJson(*record) : Json();
}

Json Saved(const char* key) {
    if (!engine::PlayerPrefs::HasKey(key)) return Json();
    const std::string text = engine::PlayerPrefs::GetString(key);
    Json parsed = Json::parse(text, nullptr, false);
    return parsed.is_discarded() ? Json(text) : parsed;
}

}  // namespace

nlohmann::ordered_json RecordsView::ToJson() {
    return Json{{"memory",
                 {{"GameData", InMemory(DataManager::_gameData)},
                  {"PlayerData", InMemory(DataManager::_playerData)},
                  {"RenovationData", InMemory(DataManager::_renovationData)},
                  {"AllSceneData", InMemory(DataManager::_allSceneData)}}},
                {"saved",
                 {{"GameData", Saved("GameData")},
                  {"PlayerData", Saved("PlayerData")},
                  {"RenovationData", Saved("RenovationData")},
                  {"AllSceneData", Saved("AllSceneData")}}}};
}
