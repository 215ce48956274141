#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "minigames/renovation/RenovationGoods.h"

// An area of the house: the camera that frames it and its goods in purchase order.
class RenovationArea : public engine::Component {
public:
    engine::Handle<engine::GameObject> showCamera;
    std::vector<engine::Handle<RenovationGoods>> renovationGoods;
};
