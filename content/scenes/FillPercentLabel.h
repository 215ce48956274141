#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Writes a filled image's share as a whole percentage into a label, "Play 40%", so that a bar
// reads as a figure. The text is rebuilt only when the figure changes.
class FillPercentLabel : public engine::Component {
public:
    engine::Handle<engine::Image> bar;
    engine::Handle<engine::Text> label;
    std::string caption;

protected:
    void LateUpdate() override;

private:
    int shown_ = -1;
};
