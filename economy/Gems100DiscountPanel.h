#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "shell/base/ui/UIBase.h"

// The discounted 100-gem offer (UIName::Gems100DiscountPanel). Its button closes it.
class Gems100DiscountPanel : public UIBase {
public:
    engine::Handle<engine::Button> noThanks;

    void Init() override;
    void CloseButton();
};
