#pragma once

#include "shell/base/ui/UIBase.h"

// The closet quick-switch panel (UIName::ClothAndHandPanel). For now it opens and closes as a plain
// panel.
class ClothAndHandPanel : public UIBase {
public:
    void Init() override;
};
