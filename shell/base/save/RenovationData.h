#pragma once

#include <tuple>
#include <vector>

#include "shell/base/save/RecordJson.h"
#include "shell/base/save/RenovationAreaData.h"

// The renovation's progress. Saved under "RenovationData".
class RenovationData {
public:
    bool isStart = true;
    int areaIndex = 0;
    int goodsIndex = 0;
    std::vector<RenovationAreaData> areaDatas;

    static constexpr auto Fields() {
        return std::make_tuple(RecordField{"isStart", &RenovationData::isStart},
                               RecordField{"areaIndex", &RenovationData::areaIndex},
                               RecordField{"goodsIndex", &RenovationData::goodsIndex},
                               RecordField{"areaDatas", &RenovationData::areaDatas});
    }
    friend bool operator==(const RenovationData&, const RenovationData&) = default;
};
