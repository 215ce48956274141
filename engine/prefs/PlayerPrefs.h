#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

// Game code's access to the installed preference store. Without a store, reads give the
// defaults and writes log an error and do nothing.
class PlayerPrefs {
public:
    // Non-owning; the engine installs its store at start and nullptr when it goes away.
    static void Install(PreferenceStore* store);
    static PreferenceStore* Installed();

    // A missing key, or one holding another type, gives `defaultValue`.
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static bool HasKey(std::string_view key);
    // What the key holds, whatever its kind; nothing for a missing key (or no store).
    static std::optional<PreferenceStore::StoredValue> GetStored(std::string_view key);

    // What a restart would read, and whether writes reach the disk (Off without a store).
    static std::optional<std::string> GetSavedString(std::string_view key);
    static PreferenceStore::Saving SavingState();

    // True when the value is stored (see PreferenceStore).
    static bool SetString(std::string_view key, std::string_view value);
    static bool SetInt(std::string_view key, int value);
    static bool SetFloat(std::string_view key, float value);
    static bool SetStrings(const std::vector<std::pair<std::string, std::string>>& entries);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
};

}  // namespace engine
