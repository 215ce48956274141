/*
 * Builds tweens for a rectangle's anchored position and size by handing Tweens::To a getter, a
 * setter and an end value. The callbacks hold a plain pointer to the rectangle, so it must outlive
 * every call to them.
 */
#include "engine/tween/RectTransformTweens.h"

#include "engine/tween/Tweens.h"

namespace engine {

Tween DOAnchorPos(RectTransform& rect, Vector2 end, double duration) {
    RectTransform* r = &rect;
    return Tweens::To(
        r, [r] { return r->anchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); },
        end, duration);
}

Tween DOAnchorPos3D(RectTransform& rect, Vector3 end, double duration) {
    RectTransform* r = &rect;
    return Tweens::To(
        r, [r] { return r->anchoredPosition3D(); }, [r](Vector3 v) { r->SetAnchoredPosition3D(v); },
        end, duration);
}

Tween DOAnchorPosX(RectTransform& rect, float x, double duration) {
    RectTransform* r = &rect;
    return Tweens::To(
        r, [r] { return r->anchoredPosition().x; },
        [r](float v) {
            // The other axis is read afresh on every write, so an X and a Y tween can run on one
            // rectangle together without undoing each other.
            r->SetAnchoredPosition({v, r->anchoredPosition().y});
        },
        x, duration);
}

Tween DOAnchorPosY(RectTransform& rect, float y, double duration) {
    RectTransform* r = &rect;
    return Tweens::To(
        r, [r] { return r->anchoredPosition().y; },
        [r](float v) {
            r->SetAnchoredPosition({r->anchoredPosition().x, v});
        },
        y, duration);
}

Tween DOSizeDelta(RectTransform& rect, Vector2 end, double duration) {
    RectTransform* r = &rect;
    return Tweens::To(
        r, [r] { return r->sizeDelta(); }, [r](Vector2 v) { r->SetSizeDelta(v); }, end, duration);
}

}  // namespace engine
