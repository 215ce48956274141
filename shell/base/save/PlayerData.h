/*
 * Stores the worn items as plain indexes and the unlocked items as a list of string keys. The two
 * are independent here: changing an index does not check the list, and unlocking a key does not
 * change an index.
 */
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"

// The wardrobe: what the heroine wears and which items are unlocked. Saved under "PlayerData".
class PlayerData {
public:
    int outfitIndex = 0;
    int hairIndex = 0;
    int hairColorIndex = 0;
    int makeupIndex = 0;
    int necklaceIndex = 0;
    bool isShowHair = false;
    bool isShowCloth = false;
    // A fresh wardrobe already owns these two, so SetReloadUnlock("suit0") returns false on it.
    std::vector<std::string> reloadDatas{"suit0", "hair0"};

    bool GetReloadUnlock(std::string_view key) const;
    // True when the key was newly added (the item has just been unlocked).
    bool SetReloadUnlock(std::string_view key);

    // Each name is the key in the saved text, so renaming one cuts the field off from values
    // stored under the old name.
    static constexpr auto Fields() {
        return std::make_tuple(engine::RecordField{"outfitIndex", &PlayerData::outfitIndex},
                               engine::RecordField{"hairIndex", &PlayerData::hairIndex},
                               engine::RecordField{"hairColorIndex", &PlayerData::hairColorIndex},
                               engine::RecordField{"makeupIndex", &PlayerData::makeupIndex},
                               engine::RecordField{"necklaceIndex", &PlayerData::necklaceIndex},
                               engine::RecordField{"isShowHair", &PlayerData::isShowHair},
                               engine::RecordField{"isShowCloth", &PlayerData::isShowCloth},
                               engine::RecordField{"reloadDatas", &PlayerData::reloadDatas});
    }
    friend bool operator==(const PlayerData&, const PlayerData&) = default;
};
