/*
 * Declares a preference store whose typed getters and setters all work on one map of variants,
 * through a single Get template and a single Set.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

// Keeps the preferences for the life of the object only.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    bool HasKey(std::string_view key) const override;
    std::optional<std::string> GetString(std::string_view key) const override;
    std::optional<int> GetInt(std::string_view key) const override;
    std::optional<float> GetFloat(std::string_view key) const override;
    std::optional<StoredValue> GetStored(std::string_view key) const override;

    bool SetString(std::string_view key, std::string_view value) override;
    bool SetInt(std::string_view key, int value) override;
    bool SetFloat(std::string_view key, float value) override;
    bool SetStrings(const std::vector<std::pair<std::string, std::string>>& entries) override;

    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

private:
    using Value = std::variant<std::string, int, float>;

    // Defined in the .cpp file, so it can be instantiated only there.
    template <typename T>
    std::optional<T> Get(std::string_view key) const;
    void Set(std::string_view key, Value value);

    // std::less<> lets find take a string_view directly, without building a std::string for each
    // lookup. Set builds one only when it inserts a new key.
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
