/*
 * Builds one JSON object that sets the save records held by DataManager beside the texts last
 * saved under the same names, with the state of saving. It only reads, and a missing record
 * becomes null on either side.
 */
#include "app/RecordsView.h"

#include <optional>
#include <string>

#include "engine/json/Fields.h"
#include "engine/json/ParseLimited.h"
#include "engine/prefs/PlayerPrefs.h"
#include "shell/base/save/DataManager.h"

namespace {

using Json = nlohmann::ordered_json;

template <class Record>
Json InMemory(const std::unique_ptr<Record>& record) {
    // A default Json is null, which stands for a record not held in memory.
    return record ? engine::ToJson(*record) : Json();
}

// A text that is not JSON, or nested too deeply to copy safely, is shown as it is.
Json Saved(const char* key) {
    const std::optional<std::string> text = engine::PlayerPrefs::GetSavedString(key);
    if (!text) return Json();
    Json parsed = engine::ParseLimited<Json>(*text);
    // A failed parse comes back as a discarded value; the raw text then takes its place as a JSON
    // string.
    return parsed.is_discarded() ? Json(*text) : parsed;
}

const char* Saving() {
    switch (engine::PlayerPrefs::SavingState()) {
        case engine::PreferenceStore::Saving::On:
            return "on";
        case engine::PreferenceStore::Saving::Off:
            return "off";
        case engine::PreferenceStore::Saving::Unsure:
            // Leaves the switch for the return below, which also answers for a value outside the
            // enum.
            break;
    }
    return "unsure";
}

}  // namespace

nlohmann::ordered_json RecordsView::ToJson() {
    // Lists of pairs that begin with a string become objects, and ordered_json keeps them in the
    // order written.
    return Json{{"memory",
                 {{"GameData", InMemory(DataManager::_gameData)},
                  {"PlayerData", InMemory(DataManager::_playerData)},
                  {"RenovationData", InMemory(DataManager::_renovationData)},
                  {"AllSceneData", InMemory(DataManager::_allSceneData)}}},
                {"saved",
                 {{"GameData", Saved("GameData")},
                  {"PlayerData", Saved("PlayerData")},
                  {"RenovationData", Saved("RenovationData")},
                  {"AllSceneData", Saved("AllSceneData")}}},
                {"saving", Saving()}};
}
