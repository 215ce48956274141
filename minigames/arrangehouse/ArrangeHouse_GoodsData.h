#pragma once

#include <memory>

#include "engine/graphics/Sprite.h"
#include "minigames/arrangehouse/ArrangeHouse_GoodsType.h"

// One icon of an area's item panel: a kind and its picture.
struct ArrangeHouse_GoodsData {
    ArrangeHouse_GoodsType goodsType = ArrangeHouse_GoodsType::Carton;
    std::shared_ptr<const engine::Sprite> goodsSprite;
};
