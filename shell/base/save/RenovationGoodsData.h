#pragma once

#include <tuple>

#include "shell/base/save/RecordJson.h"

// One piece of goods of a renovation area.
class RenovationGoodsData {
public:
    bool isUnlock = false;
    bool isShowA = true;
    int price = 300;

    static constexpr auto Fields() {
        return std::make_tuple(RecordField{"isUnlock", &RenovationGoodsData::isUnlock},
                               RecordField{"isShowA", &RenovationGoodsData::isShowA},
                               RecordField{"price", &RenovationGoodsData::price});
    }
    friend bool operator==(const RenovationGoodsData&, const RenovationGoodsData&) = default;
};
