#pragma once

#include <nlohmann/json.hpp>

// The four save records, as the game holds them now ("memory") and as the preference store
// last saved them ("saved"; null for a record never saved, its text for one that is not JSON).
class RecordsView {
public:
    static nlohmann::ordered_json ToJson();
};
