#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/time/DateTime.h"
#include "shell/base/save/BonusEpisodeSaveData.h"
#include "shell/base/save/DogInteractData.h"

// Progress, balances, switches, bonus-episode and dog state. Saved under "GameData".
class GameData {
public:
    int level = 1;
    int sceneIndex = 0;
    int money = 0;
    int crown = 0;
    int gemCount = 0;
    int clothTicketCount = 0;
    bool isVolume = true;
    bool isNoADS = false;
    bool isBuildHouse = false;
    bool KRV_GEM_180 = false;
    bool KRV_GEM_180_Discount = false;
    bool KRV_GEM_100_Discount = false;
    bool isEpisodeUnlock = false;
    std::vector<BonusEpisodeSaveData> bonusEpisode;
    int dogBasinIndex = 0;
    int dogHouseIndex = 0;
    bool isDogUnlock = false;
    bool isDogUnlockAni = false;
    bool isDogAdopt = false;
    bool isSelectDogItem = false;
    bool isDogAdoptGuide = false;
    bool isDogAdoptScene = false;
    std::string dogTime;
    std::vector<DogInteractData> dogInteractDatas;

    // The time of the last collected dog reward. No text reads as 1 January of year 1, so a
    // timer counting from it has long run out.
    engine::DateTime DogTime() const;
    // Stored in the device's regional general format.
    void SetDogTime(const engine::DateTime& value);

    // The entry of the scene; a missing one is appended locked (and so saved with the record).
    BonusEpisodeSaveData& GetBonusEpisode(std::string_view sceneName);
    void SetBonusEpisode(std::string_view sceneName);
    // Null when the interaction is not unlocked.
    DogInteractData* GetDogInteractData(std::string_view itemName);
    // Appends the entry unless one with that name exists (which stays unchanged).
    void SetDogInteractData(std::string_view itemName, bool isUnlock);

    // The balances and the level stop here, far beyond anything play reaches, so a grant never
    // wraps; a saved value outside the counter's range makes the record unreadable.
    static constexpr int kMaxCount = 999'999'999;
    // Adds `amount` (at least 0) to a balance or the level, stopping at kMaxCount.
    static void Grant(int& counter, int amount);

    static constexpr auto Fields() {
        return std::make_tuple(
            engine::RecordField{"level", &GameData::level}.Within(1, kMaxCount),
            engine::RecordField{"sceneIndex", &GameData::sceneIndex},
            engine::RecordField{"money", &GameData::money}.Within(0, kMaxCount),
            engine::RecordField{"crown", &GameData::crown}.Within(0, kMaxCount),
            engine::RecordField{"gemCount", &GameData::gemCount}.Within(0, kMaxCount),
            engine::RecordField{"clothTicketCount", &GameData::clothTicketCount}.Within(0,
                                                                                        kMaxCount),
            engine::RecordField{"isVolume", &GameData::isVolume},
            engine::RecordField{"isNoADS", &GameData::isNoADS},
            engine::RecordField{"isBuildHouse", &GameData::isBuildHouse},
            engine::RecordField{"KRV_GEM_180", &GameData::KRV_GEM_180},
            engine::RecordField{"KRV_GEM_180_Discount", &GameData::KRV_GEM_180_Discount},
            engine::RecordField{"KRV_GEM_100_Discount", &GameData::KRV_GEM_100_Discount},
            engine::RecordField{"isEpisodeUnlock", &GameData::isEpisodeUnlock},
            engine::RecordField{"bonusEpisode", &GameData::bonusEpisode},
            engine::RecordField{"dogBasinIndex", &GameData::dogBasinIndex},
            engine::RecordField{"dogHouseIndex", &GameData::dogHouseIndex},
            engine::RecordField{"isDogUnlock", &GameData::isDogUnlock},
            engine::RecordField{"isDogUnlockAni", &GameData::isDogUnlockAni},
            engine::RecordField{"isDogAdopt", &GameData::isDogAdopt},
            engine::RecordField{"isSelectDogItem", &GameData::isSelectDogItem},
            engine::RecordField{"isDogAdoptGuide", &GameData::isDogAdoptGuide},
            engine::RecordField{"isDogAdoptScene", &GameData::isDogAdoptScene},
            engine::RecordField{"dogTime", &GameData::dogTime},
            engine::RecordField{"dogInteractDatas", &GameData::dogInteractDatas});
    }
    friend bool operator==(const GameData&, const GameData&) = default;
};
