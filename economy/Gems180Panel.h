#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "shell/base/ui/UIBase.h"

// The 180-gem offer (UIName::Gems180Panel). Its button closes it.
class Gems180Panel : public UIBase {
public:
    engine::Handle<engine::Button> noThanks;

    void Init() override;
    void CloseButton();
};
