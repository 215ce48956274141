#pragma once

#include <string>
#include <tuple>

#include "engine/json/Fields.h"

// A dog interaction the player has unlocked; the entry's presence marks it unlocked.
class DogInteractData {
public:
    std::string itemName;
    bool isUnlock = false;

    DogInteractData() = default;
    DogInteractData(std::string itemName, bool isUnlock)
        : itemName(std::move(itemName)), isUnlock(isUnlock) {}

    static constexpr auto Fields() {
        return std::make_tuple(engine::RecordField{"itemName", &DogInteractData::itemName},
                               engine::RecordField{"isUnlock", &DogInteractData::isUnlock});
    }
    friend bool operator==(const DogInteractData&, const DogInteractData&) = default;
};
