#pragma once

#include "shell/base/ui/UIBase.h"

// The floating advertisement coin bubble (UIName::ADPapawPanel). For now it opens and closes as a
// plain panel.
class ADPapawPanel : public UIBase {
public:
    void Init() override;
};
