#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

// Makes the picture it sits on cover the whole canvas, keeping the picture's aspect ratio
// (it overflows in one direction), then removes itself.
class UIFillTool : public engine::Component {
public:
    // The rectangle of the canvas to cover.
    engine::Handle<engine::RectTransform> canvasRext;

protected:
    void Start() override;
};
