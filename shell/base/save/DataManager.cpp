#include "shell/base/save/DataManager.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sdk/Trace.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Unreadable texts not yet kept aside, by the key they stand under: each save point writes
// the copy in the same transaction as the record that replaces it, so the only copy is never
// lost, and says it is kept only once that has been stored.
struct AsideCopy {
    std::string key;
    std::string backup;
    std::string text;
};
std::vector<AsideCopy>& PendingCopies() {
    static std::vector<AsideCopy> copies;
    return copies;
}

// Where an unreadable text goes: "<Key>.unreadable", or a numbered key when an older copy
// with another text is there (that copy stays too).
std::string BackupKey(const std::string& key, const std::string& text) {
    std::string backup = key + ".unreadable";
    for (int n = 2; engine::PlayerPrefs::HasKey(backup); ++n) {
        if (engine::PlayerPrefs::GetSavedString(backup) == text) return backup;
        backup = key + ".unreadable." + std::to_string(n);
    }
    return backup;
}

void SetAside(const std::string& key, const std::string& text, const std::string& problem) {
    const std::string backup = BackupKey(key, text);
    const std::string said =
        "Saved \"" + key + "\" is not readable (" + problem + "); it starts from its defaults";
    if (engine::PlayerPrefs::GetSavedString(backup) == text ||
        engine::PlayerPrefs::SetString(backup, text)) {
        engine::Debug::LogWarning(said + " and the old text is kept under \"" + backup + "\"");
        return;
    }
    PendingCopies().push_back({key, backup, text});
    engine::Debug::LogWarning(said +
                              ". Its old text cannot be kept aside yet, so it stays as "
                              "stored until a save point can keep it under \"" +
                              backup + "\"");
}

template <class Record>
std::unique_ptr<Record> ReadRecord(const std::string& key) {
    using Kind = engine::PreferenceStore::Kind;
    const auto stored = engine::PlayerPrefs::GetStored(key);
    if (!stored || (stored->kind == Kind::Text && stored->text.empty())) {
        return std::make_unique<Record>();
    }
    std::string problem =
        "it holds " + std::string(engine::PreferenceStore::KindName(stored->kind)) + ", not a text";
    if (stored->kind == Kind::Text) {
        if (auto record = engine::ReadJsonText<Record>(stored->text, &problem)) {
            return std::make_unique<Record>(std::move(*record));
        }
    }
    SetAside(key, stored->text, problem);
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
    PendingCopies().clear();
}

void DataManager::ReadData() {
    _gameData = ReadRecord<GameData>("GameData");
    _playerData = ReadRecord<PlayerData>("PlayerData");
    _renovationData = ReadRecord<RenovationData>("RenovationData");
    _allSceneData = ReadRecord<AllSceneData>("AllSceneData");
}

void DataManager::SaveData(const Entries& alongside) {
    Entries entries;
    for (const AsideCopy& copy : PendingCopies()) entries.emplace_back(copy.backup, copy.text);
    const std::size_t records = entries.size();
    entries.insert(entries.end(), {
                                      {"GameData", engine::ToJsonText(*_gameData)},
                                      {"PlayerData", engine::ToJsonText(*_playerData)},
                                      {"RenovationData", engine::ToJsonText(*_renovationData)},
                                      {"AllSceneData", engine::ToJsonText(*_allSceneData)},
                                  });
    entries.insert(entries.end(), alongside.begin(), alongside.end());
    // The trace shows each save point's records before the commit and whether it held, so a
    // run that dies in between tells which save points the store may hold.
    const bool traced = engine::Trace::Active();
    if (traced) {
        nlohmann::ordered_json written;
        for (std::size_t i = records; i < records + 4; ++i)
            written[entries[i].first] = entries[i].second;
        engine::Trace::Write("save.write", written);
    }
    const bool stored = engine::PlayerPrefs::SetStrings(entries);
    if (traced) engine::Trace::Write("save.written", {{"stored", stored}});
    if (stored) {
        for (const AsideCopy& copy : PendingCopies()) {
            engine::Debug::LogWarning("The old text of saved \"" + copy.key +
                                      "\" is now kept under \"" + copy.backup + "\"");
        }
        PendingCopies().clear();
    }
    DataRefresh.Raise();
}
