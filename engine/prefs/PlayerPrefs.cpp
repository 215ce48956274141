/*
 * Passes static preference calls on to one installed store, which it does not own. Reads look at
 * the store pointer and fall back to a default when it is null, while writes and deletes get it
 * from WriteTarget, which logs the loss. Install has to run before the first write that matters.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <string>

#include "engine/core/Debug.h"

namespace engine {

namespace {

// Returns a reference to the pointer so that Install can assign through it. As a local static it
// is ready on first use, even from another file's static initialiser.
PreferenceStore*& Store() {
    static PreferenceStore* store = nullptr;
    return store;
}

// The store a write goes to; logs when there is none, so a lost save is never silent.
PreferenceStore* WriteTarget(std::string_view operation, std::string_view key = {}) {
    PreferenceStore* store = Store();
    if (store == nullptr) {
        // With the key "gold" the message starts "PlayerPrefs.SetInt 'gold'"; without a key only
        // the operation is named.
        const std::string subject = key.empty() ? "" : " '" + std::string(key) + "'";
        Debug::LogError("PlayerPrefs." + std::string(operation) + subject +
                        ": no preference store is installed; nothing was saved");
    }
    return store;
}

}  // namespace

void PlayerPrefs::Install(PreferenceStore* store) {
    Store() = store;
}

PreferenceStore* PlayerPrefs::Installed() {
    // Null until a store is installed, so callers have to check.
    return Store();
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    if (Store() == nullptr) return std::string(defaultValue);
    return Store()->GetString(key).value_or(std::string(defaultValue));
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    if (Store() == nullptr) return defaultValue;
    // Only an absent result gives the default: a stored 0 is returned as 0 even when defaultValue
    // is 5.
    return Store()->GetInt(key).value_or(defaultValue);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    if (Store() == nullptr) return defaultValue;
    return Store()->GetFloat(key).value_or(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Store() != nullptr && Store()->HasKey(key);
}

std::optional<PreferenceStore::StoredValue> PlayerPrefs::GetStored(std::string_view key) {
    if (Store() == nullptr) return std::nullopt;
    return Store()->GetStored(key);
}

std::optional<std::string> PlayerPrefs::GetSavedString(std::string_view key) {
    if (Store() == nullptr) return std::nullopt;
    return Store()->GetSavedString(key);
}

PreferenceStore::Saving PlayerPrefs::SavingState() {
    // Off rather than On, so that a caller is not told its progress is being saved when there is
    // nowhere to put it.
    return Store() == nullptr ? PreferenceStore::Saving::Off : Store()->SavingState();
}

bool PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    PreferenceStore* store = WriteTarget("SetString", key);
    // The null test comes first and stops the call; the missing store is already logged by then.
    return store != nullptr && store->SetString(key, value);
}

bool PlayerPrefs::SetInt(std::string_view key, int value) {
    PreferenceStore* store = WriteTarget("SetInt", key);
    return store != nullptr && store->SetInt(key, value);
}

bool PlayerPrefs::SetFloat(std::string_view key, float value) {
    PreferenceStore* store = WriteTarget("SetFloat", key);
    return store != nullptr && store->SetFloat(key, value);
}

bool PlayerPrefs::SetStrings(const std::vector<std::pair<std::string, std::string>>& entries) {
    // No key is passed because the batch may hold several.
    PreferenceStore* store = WriteTarget("SetStrings");
    return store != nullptr && store->SetStrings(entries);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    if (PreferenceStore* store = WriteTarget("DeleteKey", key)) store->DeleteKey(key);
}

void PlayerPrefs::DeleteAll() {
    if (PreferenceStore* store = WriteTarget("DeleteAll")) store->DeleteAll();
}

}  // namespace engine
