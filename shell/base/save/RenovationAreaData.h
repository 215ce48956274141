/*
 * Forms the middle level of the renovation save: RenovationData lists the areas, and each area
 * lists its goods, starting with none.
 */
#pragma once

#include <tuple>
#include <vector>

#include "engine/json/Fields.h"
#include "shell/base/save/RenovationGoodsData.h"

// The goods of one renovation area.
class RenovationAreaData {
public:
    std::vector<RenovationGoodsData> goodsDatas;

    static constexpr auto Fields() {
        return std::make_tuple(engine::RecordField{"goodsDatas", &RenovationAreaData::goodsDatas});
    }
    friend bool operator==(const RenovationAreaData&, const RenovationAreaData&) = default;
};
