#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A typed key-value store for player preferences and saves. Each key holds a string, an int or
// a float; reading a key as another type gives nothing. Every write is durable when it returns.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual std::optional<std::string> GetString(std::string_view key) const = 0;
    virtual std::optional<int> GetInt(std::string_view key) const = 0;
    virtual std::optional<float> GetFloat(std::string_view key) const = 0;

    // Each replaces the key's value, whatever type it held.
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    // Writes all entries in one transaction: after a failure or a crash either all of them or
    // none of them are stored.
    virtual void SetStrings(const std::vector<std::pair<std::string, std::string>>& entries) = 0;

    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
};

}  // namespace engine
