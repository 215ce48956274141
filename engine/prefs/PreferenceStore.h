#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A typed key-value store for player preferences and saves. Each key holds a string, an int or
// a float; reading a key as another type gives nothing. A write that returns true is stored
// and outlives the game; SetStrings, a save point, also outlives a power loss, together with
// every write before it.
class PreferenceStore {
public:
    enum class Kind { Text, Int, Float, Nothing };
    // A key's value whatever its kind, for a reader that found another kind than it expected:
    // the value written out as text ("" for Nothing, a value that is no value at all).
    struct StoredValue {
        Kind kind = Kind::Nothing;
        std::string text;
    };
    // "a text", "a whole number", "a number", "no value".
    static std::string_view KindName(Kind kind);

    virtual ~PreferenceStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual std::optional<std::string> GetString(std::string_view key) const = 0;
    virtual std::optional<int> GetInt(std::string_view key) const = 0;
    virtual std::optional<float> GetFloat(std::string_view key) const = 0;
    // Nothing for a missing key.
    virtual std::optional<StoredValue> GetStored(std::string_view key) const = 0;

    // Each replaces the key's value, whatever type it held, and says whether the value is now
    // stored (a store that cannot save this run keeps it for the run and says false).
    virtual bool SetString(std::string_view key, std::string_view value) = 0;
    virtual bool SetInt(std::string_view key, int value) = 0;
    virtual bool SetFloat(std::string_view key, float value) = 0;
    // Writes all entries in one transaction: after a failure or a crash either all of them or
    // none of them are stored.
    virtual bool SetStrings(const std::vector<std::pair<std::string, std::string>>& entries) = 0;

    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Whether writes reach the disk: On; Off, when this run keeps them in memory only; Unsure,
    // after a write that failed in a way that may or may not have reached the disk.
    enum class Saving { On, Off, Unsure };
    virtual Saving SavingState() const { return Saving::On; }
    // The text a restart would read for `key`, where that differs from what this run reads.
    virtual std::optional<std::string> GetSavedString(std::string_view key) const {
        return GetString(key);
    }
};

}  // namespace engine
