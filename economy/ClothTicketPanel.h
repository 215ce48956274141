#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "shell/base/ui/UIBase.h"

// The cloth-ticket offer (UIName::ClothTicketPanel). Its button closes it.
class ClothTicketPanel : public UIBase {
public:
    engine::Handle<engine::Button> noThanksButton;

    void Init() override;
    void NoThanksButton();
};
