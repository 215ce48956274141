#pragma once

#include "shell/base/ui/UIBase.h"

// The money and crown counter (UIName::MoneyPanel). For now it opens and closes as a plain panel.
class MoneyPanel : public UIBase {
public:
    void Init() override;
};
