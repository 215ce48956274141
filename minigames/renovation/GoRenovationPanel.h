#pragma once

#include "shell/base/ui/UIBase.h"

// The renovation offer (UIName::GoRenovationPanel). For now it opens and closes as a plain panel.
class GoRenovationPanel : public UIBase {
public:
    void Init() override;
};
