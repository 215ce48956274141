#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "shell/base/save/RecordJson.h"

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
    std::vector<std::string> reloadDatas{"suit0", "hair0"};

    bool GetReloadUnlock(std::string_view key) const;
    // True when the key was newly added (the item has just been unlocked).
    bool SetReloadUnlock(std::string_view key);

    static constexpr auto Fields() {
        return std::make_tuple(RecordField{"outfitIndex", &PlayerData::outfitIndex},
                               RecordField{"hairIndex", &PlayerData::hairIndex},
                               RecordField{"hairColorIndex", &PlayerData::hairColorIndex},
                               RecordField{"makeupIndex", &PlayerData::makeupIndex},
                               RecordField{"necklaceIndex", &PlayerData::necklaceIndex},
                               RecordField{"isShowHair", &PlayerData::isShowHair},
                               RecordField{"isShowCloth", &PlayerData::isShowCloth},
                               RecordField{"reloadDatas", &PlayerData::reloadDatas});
    }
    friend bool operator==(const PlayerData&, const PlayerData&) = default;
};
