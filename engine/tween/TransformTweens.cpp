/*
 * Builds tweens that move, rotate and scale a transform through getters and setters holding a
 * plain pointer to it, so the transform must outlive every call to them. World moves first check
 * for a RectTransform, since that picks which position functions are used; local moves and scales
 * write the fields directly. Rotations tween Euler angles per axis, from a start shifted by whole
 * turns.
 */
#include "engine/tween/TransformTweens.h"

#include <cmath>
#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The start angles nearest to `end`, so every axis turns at most half a circle.
Vector3 NearestAngles(Vector3 start, Vector3 end) {
    // Shifts `from` by whole turns and leaves `to` alone, so the tween still ends on the angles
    // asked for. From 350 to 10 the difference of -340 becomes 20, and the start is -10. Whole
    // turns in the request drop out: from 0 to 720 the start becomes 720 and nothing moves.
    auto near = [](float from, float to) {
        float turn = std::fmod(to - from, 360.0f);
        // fmod keeps the sign and stays below 360 in size, so one correction is enough. A turn of
        // exactly -180 becomes 180, so half turns always go upwards.
        if (turn > 180) turn -= 360;
        if (turn <= -180) turn += 360;
        return to - turn;
    };
    return {near(start.x, end.x), near(start.y, end.y), near(start.z, end.z)};
}

// World moves read and write through `T`'s own world position: an interface element's lives
// in screen space (RectTransform hides the plain transform's view).
template <class T>
Tween MoveWorld(T* t, Vector3 end, double duration) {
    return Tweens::To(
        t, [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, end, duration);
}

template <class T>
Tween MoveWorldAxis(T* t, float Vector3::*axis, float end, double duration) {
    return Tweens::To(
        t, [t, axis] { return t->position().*axis; },
        [t, axis](float v) {
            // Reads the whole position again on each write, so changes made to the other axes in
            // the meantime are kept.
            Vector3 p = t->position();
            p.*axis = v;
            t->SetPosition(p);
        },
        end, duration);
}

Tween LocalMoveAxis(Transform* t, float Vector3::*axis, float end, double duration) {
    return Tweens::To(
        t, [t, axis] { return t->localPosition.*axis; },
        [t, axis](float v) { t->localPosition.*axis = v; }, end, duration);
}

}  // namespace

Tween DOMove(Transform& transform, Vector3 end, double duration) {
    // The template picks position() by static type, so the cast must come first to reach the
    // rectangle's own version.
    if (auto* rect = dynamic_cast<RectTransform*>(&transform)) {
        return MoveWorld(rect, end, duration);
    }
    return MoveWorld(&transform, end, duration);
}

Tween DOMoveX(Transform& transform, float x, double duration) {
    if (auto* rect = dynamic_cast<RectTransform*>(&transform)) {
        return MoveWorldAxis(rect, &Vector3::x, x, duration);
    }
    return MoveWorldAxis(&transform, &Vector3::x, x, duration);
}

Tween DOMoveY(Transform& transform, float y, double duration) {
    if (auto* rect = dynamic_cast<RectTransform*>(&transform)) {
        return MoveWorldAxis(rect, &Vector3::y, y, duration);
    }
    return MoveWorldAxis(&transform, &Vector3::y, y, duration);
}

Tween DOLocalMove(Transform& transform, Vector3 end, double duration) {
    Transform* t = &transform;
    return Tweens::To(
        t, [t] { return t->localPosition; }, [t](Vector3 v) { t->localPosition = v; }, end,
        duration);
}

Tween DOLocalMoveX(Transform& transform, float x, double duration) {
    return LocalMoveAxis(&transform, &Vector3::x, x, duration);
}

Tween DOLocalMoveY(Transform& transform, float y, double duration) {
    return LocalMoveAxis(&transform, &Vector3::y, y, duration);
}

Tween DORotate(Transform& transform, Vector3 endDegrees, double duration) {
    Transform* t = &transform;
    // The nearest start is worked out inside the getter, from the rotation at the moment it runs,
    // not when the tween is built.
    return Tweens::To(
        t, [t, endDegrees] { return NearestAngles(t->eulerAngles(), endDegrees); },
        [t](Vector3 v) { t->SetRotation(Quaternion::Euler(v)); }, endDegrees, duration);
}

Tween DOLocalRotate(Transform& transform, Vector3 endDegrees, double duration) {
    Transform* t = &transform;
    return Tweens::To(
        t, [t, endDegrees] { return NearestAngles(t->localEulerAngles(), endDegrees); },
        [t](Vector3 v) { t->SetLocalEulerAngles(v); }, endDegrees, duration);
}

Tween DOScale(Transform& transform, Vector3 end, double duration) {
    Transform* t = &transform;
    return Tweens::To(
        t, [t] { return t->localScale; }, [t](Vector3 v) { t->localScale = v; }, end, duration);
}

Tween DOScale(Transform& transform, float end, double duration) {
    return DOScale(transform, Vector3{end, end, end}, duration);
}

Tween DOPunchScale(Transform& transform, Vector3 punch, double duration, int vibrato,
                   float elasticity) {
    Transform* t = &transform;
    auto tween = std::make_shared<PunchTween>([t] { return t->localScale; },
                                              [t](Vector3 v) { t->localScale = v; }, punch,
                                              duration, vibrato, elasticity);
    // This tween does not go through Tweens::To, so its target is set by hand before it is run.
    tween->SetTarget(t);
    return Tweens::Run(std::move(tween));
}

}  // namespace engine
