#pragma once

#include "engine/core/Component.h"
#include "minigames/renovation/RenovationABData.h"
#include "shell/base/save/RenovationGoodsData.h"

// One goods of a renovation area, bought for `price` money in design A or B.
class RenovationGoods : public engine::Component {
public:
    static constexpr int kDefaultPrice = 300;

    int price = kDefaultPrice;
    RenovationABData aData;
    RenovationABData bData;

    // Shows the bought design; a goods not bought shows neither.
    void Init(const RenovationGoodsData& renovationGoodsData);
    // Shows design A (`showA`) or B, and hides the other.
    void Show(bool showA);
};
