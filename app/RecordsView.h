#pragma once

#include <nlohmann/json.hpp>

// The four save records, as the game holds them now ("memory") and as the preference store
// last saved them ("saved": what a restart would read; null for a record never saved, its text
// for one that is not JSON or is nested too deeply), and whether saving works ("saving": "on";
// "off" when this run cannot save; "unsure" when the last save failed in a way that may or may
// not have reached the disk).
class RecordsView {
public:
    static nlohmann::ordered_json ToJson();
};
