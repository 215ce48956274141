/*
 * Measures the picture and the canvas once, at start, and resizes the picture by a single factor
 * for both sides. A missing reference or an empty picture is logged and leaves the size unchanged,
 * yet the component still removes itself.
 */
#include "shell/base/ui/UIFillTool.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

void UIFillTool::Start() {
    engine::RectTransform* picture = engine::RectTransform::Of(*this);
    if (picture == nullptr || !canvasRext) {
        engine::Debug::LogError("UIFillTool on \"" + gameObject().name +
                                "\" needs an interface picture and its canvasRext");
    } else {
        const engine::Vector2 canvas = canvasRext->rect().size();
        const engine::Vector2 own = picture->rect().size();
        // Both sides serve as divisors below, so a zero must not get past this point.
        if (own.x <= 0 || own.y <= 0) {
            engine::Debug::LogError("UIFillTool on \"" + gameObject().name +
                                    "\": the picture has no area to scale");
        } else {
            // The larger of the two ratios, so that the canvas is covered both ways.
            float scale = canvas.y / own.y;
            // A 1000 x 1000 picture on a 1920 x 1080 canvas starts at 1.08, which gives a width of
            // 1080, short of 1920; the scale becomes 1.92.
            if (canvas.x > own.x * scale) scale = canvas.x / own.x;
            picture->SetSize({own.x * scale, own.y * scale});
        }
    }
    engine::GameObject::Destroy(this);
}
