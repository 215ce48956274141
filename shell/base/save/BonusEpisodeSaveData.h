#pragma once

#include <string>
#include <tuple>

#include "shell/base/save/RecordJson.h"

// Unlock state of one bonus-episode scene.
class BonusEpisodeSaveData {
public:
    std::string sceneName;
    bool isUnlock = false;

    BonusEpisodeSaveData() = default;
    BonusEpisodeSaveData(std::string sceneName, bool isUnlock)
        : sceneName(std::move(sceneName)), isUnlock(isUnlock) {}

    static constexpr auto Fields() {
        return std::make_tuple(RecordField{"sceneName", &BonusEpisodeSaveData::sceneName},
                               RecordField{"isUnlock", &BonusEpisodeSaveData::isUnlock});
    }
    friend bool operator==(const BonusEpisodeSaveData&, const BonusEpisodeSaveData&) = default;
};
