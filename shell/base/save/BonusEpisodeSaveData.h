/*
 * Pairs a scene name with its unlock flag; GameData keeps these in a list and searches it by name.
 */
#pragma once

#include <string>
#include <tuple>

#include "engine/json/Fields.h"

// Unlock state of one bonus-episode scene.
class BonusEpisodeSaveData {
public:
    std::string sceneName;
    bool isUnlock = false;

    // Must be declared: the constructor below would otherwise suppress it, and a blank entry could
    // not be built.
    BonusEpisodeSaveData() = default;
    BonusEpisodeSaveData(std::string sceneName, bool isUnlock)
        : sceneName(std::move(sceneName)), isUnlock(isUnlock) {}

    static constexpr auto Fields() {
        return std::make_tuple(engine::RecordField{"sceneName", &BonusEpisodeSaveData::sceneName},
                               engine::RecordField{"isUnlock", &BonusEpisodeSaveData::isUnlock});
    }
    friend bool operator==(const BonusEpisodeSaveData&, const BonusEpisodeSaveData&) = default;
};
