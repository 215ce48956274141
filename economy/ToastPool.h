#pragma once

#include <deque>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"

// A short message that rises into place, rests and fades out (1.1 s on unscaled time, so it
// also plays while the game is paused). Each call plays its own pooled copy, so several can
// overlap; a copy is made only when none is idle.
class ToastPool {
public:
    // Parent of the copies.
    engine::Handle<engine::Transform> purchaseFailedParent;
    // The toast: an interface root with a canvas group; its anchored position is where it rests.
    engine::Prefab failedImageObject;
    // Idle copies.
    std::deque<engine::Handle<engine::RectTransform>> failedImageItems;
    engine::Vector3 failedImageStart;
    engine::Vector3 failedImageIdle;
    engine::Vector3 failedImageIdleMove;
    engine::Vector3 failedImageEnd;

    // Computes the path from the template's resting place, once, and ties the copies to the
    // panel that shows them (a toast still playing when it goes ends quietly).
    void PurchaseFailedInit(const engine::Object& owner);
    // Plays one toast; null (logged) when the template is unusable.
    engine::RectTransform* ShowFileImage();

private:
    engine::RectTransform* TakeToast();

    std::weak_ptr<engine::ObjectLife> owner_;
};
