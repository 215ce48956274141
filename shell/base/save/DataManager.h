#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Hook.h"
#include "shell/base/save/AllSceneData.h"
#include "shell/base/save/GameData.h"
#include "shell/base/save/PlayerData.h"
#include "shell/base/save/RenovationData.h"

// The one holder of the four save records for the whole run, and the hooks through which a
// balance change makes the counters redraw and fly in.
class DataManager {
public:
    DataManager() = delete;

    // Back to the state of a fresh start; every new engine runs it (see engine::Statics).
    static void ResetStatics();

    // Null until ReadData; never replaced afterwards, every change is made in place.
    static inline std::unique_ptr<GameData> _gameData;
    static inline std::unique_ptr<PlayerData> _playerData;
    static inline std::unique_ptr<RenovationData> _renovationData;
    static inline std::unique_ptr<AllSceneData> _allSceneData;

    static inline engine::Hook<> DataRefresh;
    static inline engine::Hook<> MoneyAnimation;
    static inline engine::Hook<int> CrownAnimation;
    static inline engine::Hook<int, int> GemAnimation;
    static inline engine::Hook<int> ClothRicketAnimation;

    // Fills the four records from the preference store: a missing key gives a fresh record;
    // an unreadable one (not JSON of its record, or not a text at all) gives a fresh record
    // too, and its text is kept under "<Key>.unreadable".
    static void ReadData();
    // Writes the four records, and the `alongside` entries, in one transaction (all or
    // nothing, durable on return), then raises DataRefresh.
    static void SaveData(const std::vector<std::pair<std::string, std::string>>& alongside = {});
};
