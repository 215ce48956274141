/*
 * Forms the innermost level of the renovation save: three plain values with no logic; a fresh
 * piece is locked, has isShowA set and carries a price of 300.
 */
#pragma once

#include <tuple>

#include "engine/json/Fields.h"

// One piece of goods of a renovation area.
class RenovationGoodsData {
public:
    bool isUnlock = false;
    bool isShowA = true;
    int price = 300;

    static constexpr auto Fields() {
        return std::make_tuple(engine::RecordField{"isUnlock", &RenovationGoodsData::isUnlock},
                               engine::RecordField{"isShowA", &RenovationGoodsData::isShowA},
                               engine::RecordField{"price", &RenovationGoodsData::price});
    }
    friend bool operator==(const RenovationGoodsData&, const RenovationGoodsData&) = default;
};
