#pragma once

#include <memory>

#include "economy/FlyInPool.h"
#include "engine/core/Object.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/base/ui/UIBase.h"

// The money and crown counter (UIName::MoneyPanel). It shows the balances and flies coins and
// crowns in when they are granted; it changes no balance itself.
class MoneyPanel : public UIBase {
public:
    static constexpr int kCoins = 40;
    static constexpr engine::Vector2 kCrownSize{90, 90};

    engine::Handle<engine::Text> moneyNumberText;
    engine::Handle<engine::Text> crownNumberText;
    // The template and parent of the flying pictures, and the pool of idle copies.
    FlyInPool flyIns;
    // The money icon: target of coins, and the coins' size.
    engine::Handle<engine::RectTransform> moneyImagePosition;
    engine::Handle<engine::RectTransform> crownImagePosition;
    std::shared_ptr<const engine::Sprite> moneySprite;
    std::shared_ptr<const engine::Sprite> crownSprite;

    void Init() override;
    void Show() override;
    void DataRefresh();
    // 40 coins fly to the money icon.
    void MoneyAnimation();
    // `count` crowns fly to the crown icon.
    void CrownAnimation(int count);
};
