#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "shell/base/ui/UIBase.h"

// The shop (UIName::IAPShopPanel). Its button closes it.
class IAPShopPanel : public UIBase {
public:
    engine::Handle<engine::Button> closeButton;

    void Init() override;
    void CloseButton();
};
