#pragma once

#include "shell/base/ui/UIBase.h"

// The gem and cloth-ticket counter (UIName::GemCountPanel). For now it opens and closes as a plain
// panel.
class GemCountPanel : public UIBase {
public:
    void Init() override;
};
