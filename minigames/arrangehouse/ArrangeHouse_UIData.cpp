/*
 * Fills a panel icon and fades its mask in when its kind is tidied.
 */
#include "minigames/arrangehouse/ArrangeHouse_UIData.h"

#include "engine/tween/UiTweens.h"

void ArrangeHouse_UIData::Init(const ArrangeHouse_GoodsData& data) {
    if (itemImage) itemImage->sprite = data.goodsSprite;
    goodsType = data.goodsType;
    isClick = false;
    // Clears the mask left from an earlier use of the icon.
    if (upMaskImage) upMaskImage->alpha = 0;
}

bool ArrangeHouse_UIData::ClickGoods(ArrangeHouse_GoodsType type) {
    // False lets RefreshUI try the next icon.
    if (goodsType != type) return false;
    isClick = true;
    if (upMaskImage) engine::DOFade(*upMaskImage, 0.75f, 0.3).SetEase(engine::Ease::OutBack);
    return true;
}
