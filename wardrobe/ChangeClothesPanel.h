#pragma once

#include "shell/base/ui/UIBase.h"

// The dress-up chooser (UIName::ChangeClothesPanel). For now it opens and closes as a plain panel.
class ChangeClothesPanel : public UIBase {
public:
    void Init() override;
};
