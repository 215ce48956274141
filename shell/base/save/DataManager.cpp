#include "shell/base/save/DataManager.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

// Keeps an unreadable text where the next save cannot overwrite it and returns the key it
// is under. An older backup with other text stays too: the new one takes a numbered key.
std::string KeepUnreadable(const std::string& key, const std::string& text) {
    std::string backup = key + ".unreadable";
    for (int n = 2; engine::PlayerPrefs::HasKey(backup); ++n) {
        if (engine::PlayerPrefs::GetString(backup) == text) return backup;
        backup = key + ".unreadable." + std::to_string(n);
    }
    engine::PlayerPrefs::SetString(backup, text);
    return backup;
}

template <class Record>
std::unique_ptr<Record> ReadRecord(const std::string& key) {
    const std::string text = engine::PlayerPrefs::GetString(key);
    if (text.empty()) return std::make_unique<Record>();
    if (auto record = engine::ReadJsonText<Record>(text)) {
        return std::make_unique<Record>(std::move(*record));
    }
    const std::string backup = KeepUnreadable(key, text);
    engine::Debug::LogWarning("Saved \"" + key +
                              "\" is not readable; it starts from its defaults "
                              "and the old text is kept under \"" +
                              backup + "\"");
    return std::make_unique<Record>();
}

}  // namespace

void DataManager::ResetStatics() {
    _gameData.reset();
    _playerData.reset();
    _renovationData.reset();
    _allSceneData.reset();
    DataRefresh.Clear();
    MoneyAnimation.Clear();
    CrownAnimation.Clear();
    GemAnimation.Clear();
    ClothRicketAnimation.Clear();
}

void DataManager::ReadData() {
    _gameData = ReadRecord<GameData>("GameData");
    _playerData = ReadRecord<PlayerData>("PlayerData");
    _renovationData = ReadRecord<RenovationData>("RenovationData");
    _allSceneData = ReadRecord<AllSceneData>("AllSceneData");
}

void DataManager::SaveData() {
    engine::PlayerPrefs::SetStrings({
        {"GameData", engine::ToJsonText(*_gameData)},
        {"PlayerData", engine::ToJsonText(*_playerData)},
        {"RenovationData", engine::ToJsonText(*_renovationData)},
        {"AllSceneData", engine::ToJsonText(*_allSceneData)},
    });
    DataRefresh.Raise();
}
