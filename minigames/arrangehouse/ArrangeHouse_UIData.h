#pragma once

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "minigames/arrangehouse/ArrangeHouse_GoodsData.h"

// One icon of the item panel, with the mask that marks its kind as tidied.
struct ArrangeHouse_UIData {
    engine::Handle<engine::CanvasGroup> upMaskImage;
    engine::Handle<engine::Image> itemImage;
    ArrangeHouse_GoodsType goodsType = ArrangeHouse_GoodsType::Carton;
    bool isClick = false;

    void Init(const ArrangeHouse_GoodsData& data);
    // Marks the icon when it shows that kind.
    bool ClickGoods(ArrangeHouse_GoodsType type);
};
