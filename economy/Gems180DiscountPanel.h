#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "shell/base/ui/UIBase.h"

// The discounted 180-gem offer (UIName::Gems180DiscountPanel). Its button closes it.
class Gems180DiscountPanel : public UIBase {
public:
    engine::Handle<engine::Button> noThanks;

    void Init() override;
    void CloseButton();
};
