/*
 * Holds the logic behind the game record: capped balance grants, the dog reward time kept as text,
 * and lookups in two lists keyed by name. The lists are scanned from the front, and the setters
 * append only when the name is missing, so they add no duplicates.
 */
#include "shell/base/save/GameData.h"

#include "engine/core/Debug.h"
#include "engine/platform/Device.h"
#include "engine/time/DateTimeFormat.h"

void GameData::Grant(int& counter, int amount) {
    // Compares with the room left, since adding first could overflow int: at 999,999,990 the room
    // is 9, so a grant of 20 gives 999,999,999.
    counter = amount > kMaxCount - counter ? kMaxCount : counter + amount;
}

engine::DateTime GameData::DogTime() const {
    if (dogTime.empty()) return engine::DateTime::MinValue();
    const engine::RegionalFormat& format = engine::Device::Current().regionalFormat;
    if (auto parsed = engine::ParseGeneral(dogTime, format)) return *parsed;
    // The device's format may have changed since the time was written.
    if (auto parsed = engine::ParseIso8601(dogTime)) return *parsed;
    engine::Debug::LogWarning("GameData.dogTime \"" + dogTime +
                              "\" is not a readable date; the dog reward counts as due");
    return engine::DateTime::MinValue();
}

void GameData::SetDogTime(const engine::DateTime& value) {
    dogTime = engine::FormatGeneral(value, engine::Device::Current().regionalFormat);
}

BonusEpisodeSaveData& GameData::GetBonusEpisode(std::string_view sceneName) {
    for (BonusEpisodeSaveData& entry : bonusEpisode) {
        if (entry.sceneName == sceneName) return entry;
    }
    // The reference points into the vector, so a later append may invalidate it; use it at once.
    return bonusEpisode.emplace_back(std::string(sceneName), false);
}

void GameData::SetBonusEpisode(std::string_view sceneName) {
    for (BonusEpisodeSaveData& entry : bonusEpisode) {
        if (entry.sceneName == sceneName) {
            entry.isUnlock = true;
            return;
        }
    }
    bonusEpisode.emplace_back(std::string(sceneName), true);
}

DogInteractData* GameData::GetDogInteractData(std::string_view itemName) {
    for (DogInteractData& entry : dogInteractDatas) {
        if (entry.itemName == itemName) return &entry;
    }
    // A returned pointer likewise lasts only until the list grows.
    return nullptr;
}

void GameData::SetDogInteractData(std::string_view itemName, bool isUnlock) {
    if (GetDogInteractData(itemName) == nullptr)
        dogInteractDatas.emplace_back(std::string(itemName), isUnlock);
}
