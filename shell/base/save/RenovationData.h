/*
 * Forms the top level of the renovation save, with a start flag, two position indexes and the
 * nested list of areas.
 */
#pragma once

#include <tuple>
#include <vector>

#include "engine/json/Fields.h"
#include "shell/base/save/RenovationAreaData.h"

// The renovation's progress. Saved under "RenovationData".
class RenovationData {
public:
    bool isStart = true;
    int areaIndex = 0;
    int goodsIndex = 0;
    // Empty in a fresh record, so areaIndex 0 has no entry behind it yet; check the size before
    // indexing.
    std::vector<RenovationAreaData> areaDatas;

    static constexpr auto Fields() {
        return std::make_tuple(engine::RecordField{"isStart", &RenovationData::isStart},
                               engine::RecordField{"areaIndex", &RenovationData::areaIndex},
                               engine::RecordField{"goodsIndex", &RenovationData::goodsIndex},
                               engine::RecordField{"areaDatas", &RenovationData::areaDatas});
    }
    friend bool operator==(const RenovationData&, const RenovationData&) = default;
};
