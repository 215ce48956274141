#pragma once

#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/MemoryPreferenceStore.h"

namespace testing_support {

// A preference store whose writes stop reaching it: after `writesLeft` more of them (a game
// killed after its n-th commit), or while it is 0 (a save folder another process holds). A
// refused write changes nothing and says false, as a failed durable write does.
class FailingStore final : public engine::PreferenceStore {
public:
    int writesLeft = INT_MAX;
    engine::MemoryPreferenceStore values;

    bool HasKey(std::string_view key) const override { return values.HasKey(key); }
    std::optional<std::string> GetString(std::string_view key) const override {
        return values.GetString(key);
    }
    std::optional<int> GetInt(std::string_view key) const override { return values.GetInt(key); }
    std::optional<float> GetFloat(std::string_view key) const override {
        return values.GetFloat(key);
    }
    std::optional<StoredValue> GetStored(std::string_view key) const override {
        return values.GetStored(key);
    }
    bool SetString(std::string_view key, std::string_view value) override {
        return Allowed() && values.SetString(key, value);
    }
    bool SetInt(std::string_view key, int value) override {
        return Allowed() && values.SetInt(key, value);
    }
    bool SetFloat(std::string_view key, float value) override {
        return Allowed() && values.SetFloat(key, value);
    }
    bool SetStrings(const std::vector<std::pair<std::string, std::string>>& entries) override {
        return Allowed() && values.SetStrings(entries);
    }
    void DeleteKey(std::string_view key) override {
        if (Allowed()) values.DeleteKey(key);
    }
    void DeleteAll() override {
        if (Allowed()) values.DeleteAll();
    }

private:
    bool Allowed() {
        if (writesLeft <= 0) return false;
        --writesLeft;
        return true;
    }
};

}  // namespace testing_support
