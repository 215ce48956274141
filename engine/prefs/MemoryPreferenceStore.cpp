/*
 * Implements the preference store on a map from key to a variant of text, int or float. The typed
 * getters go through Get and the setters through Set, so the rules for missing keys and other
 * types stand in one place. GetStored alone reads any type and writes it out as text.
 */
#include "engine/prefs/MemoryPreferenceStore.h"

#include <string>
#include <utility>

namespace engine {

template <typename T>
std::optional<T> MemoryPreferenceStore::Get(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    // get_if gives null when the variant holds another type, so an int stored under the key is not
    // converted for a float reader.
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    return std::nullopt;
}

void MemoryPreferenceStore::Set(std::string_view key, Value value) {
    const auto found = values_.find(key);
    if (found != values_.end()) {
        // Assigning the whole variant lets the new value have another type than the old one.
        found->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

std::optional<std::string> MemoryPreferenceStore::GetString(std::string_view key) const {
    return Get<std::string>(key);
}

std::optional<int> MemoryPreferenceStore::GetInt(std::string_view key) const {
    return Get<int>(key);
}

std::optional<float> MemoryPreferenceStore::GetFloat(std::string_view key) const {
    return Get<float>(key);
}

std::optional<PreferenceStore::StoredValue> MemoryPreferenceStore::GetStored(
    std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    if (const auto* text = std::get_if<std::string>(&found->second)) {
        return StoredValue{Kind::Text, *text};
    }
    if (const int* number = std::get_if<int>(&found->second)) {
        return StoredValue{Kind::Int, std::to_string(*number)};
    }
    // Only float is left once text and int are ruled out, so std::get cannot throw here. to_string
    // writes six decimals: 1.5 becomes "1.500000".
    return StoredValue{Kind::Float, std::to_string(std::get<float>(found->second))};
}

bool MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
    return true;
}

bool MemoryPreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, value);
    return true;
}

bool MemoryPreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
    return true;
}

bool MemoryPreferenceStore::SetStrings(
    const std::vector<std::pair<std::string, std::string>>& entries) {
    // Entries are applied in order, so the last one wins when a key occurs twice.
    for (const auto& [key, value] : entries) Set(key, value);
    return true;
}

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found != values_.end()) values_.erase(found);
}

void MemoryPreferenceStore::DeleteAll() {
    values_.clear();
}

}  // namespace engine
