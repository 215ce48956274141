/*
 * Plays short messages as tween sequences over copies of one template, reusing copies that have
 * finished. PurchaseFailedInit has to run before ShowFileImage, because it sets the points the
 * tweens run through and the owner whose life decides whether a copy is queued again. A copy is
 * out of the idle queue while it plays; the sequence's last callback hides it and puts it back.
 */
#include "economy/ToastPool.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/RectTransformTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"

namespace {
constexpr double kToastIn = 0.15;
constexpr double kToastIdle = 0.8;
constexpr double kToastOut = 0.15;
// A template resting at y = 100 starts at 50, rises to 100, drifts to 125 and leaves at 175.
constexpr engine::Vector3 kRise{0, 50, 0};
constexpr engine::Vector3 kDrift{0, 25, 0};
}  // namespace

void ToastPool::PurchaseFailedInit(const engine::Object& owner) {
    owner_ = owner.Life();
    // The positions come from the template's own place; the copy made for it is the first
    // idle toast.
    engine::RectTransform* first = TakeToast();
    // With an unusable template the four points keep their earlier values and nothing is queued.
    if (first == nullptr) return;
    const engine::Vector3 p = first->anchoredPosition3D();
    failedImageStart = p - kRise;
    failedImageIdle = p;
    failedImageIdleMove = p + kDrift;
    failedImageEnd = failedImageIdleMove + kRise;
    failedImageItems.emplace_back(first);
}

engine::RectTransform* ToastPool::TakeToast() {
    while (!failedImageItems.empty()) {
        // A handle whose copy was destroyed while idle tests false and is dropped, and the loop
        // tries the next.
        engine::Handle<engine::RectTransform> released = failedImageItems.front();
        failedImageItems.pop_front();
        if (released) return released.Get();
    }
    if (!failedImageObject || !purchaseFailedParent) return nullptr;
    engine::GameObject* copy = failedImageObject.Instantiate(purchaseFailedParent.Get(), false);
    engine::RectTransform* rect = copy != nullptr ? engine::RectTransform::Of(*copy) : nullptr;
    // Requiring the canvas group here lets ShowFileImage use it without a null check.
    if (rect == nullptr || copy->GetComponent<engine::CanvasGroup>() == nullptr) {
        engine::Debug::LogError("The toast template needs an interface root with a canvas group");
        if (copy != nullptr) engine::GameObject::Destroy(copy);
        return nullptr;
    }
    return rect;
}

engine::RectTransform* ToastPool::ShowFileImage() {
    engine::RectTransform* rect = TakeToast();
    if (rect == nullptr) return nullptr;
    engine::GameObject& toast = rect->gameObject();
    rect->SetAsLastSibling();
    auto* group = toast.GetComponent<engine::CanvasGroup>();
    group->alpha = 0;
    toast.SetActive(true);
    rect->SetAnchoredPosition3D(failedImageStart);

    engine::Handle<engine::RectTransform> copy(rect);
    std::weak_ptr<engine::ObjectLife> owner = owner_;
    engine::Tweens::NewSequence()
        .Append(
            engine::DOAnchorPos3D(*rect, failedImageIdle, kToastIn).SetEase(engine::Ease::OutCubic))
        .Join(engine::DOFade(*group, 1, kToastIn))
        .Append(engine::DOAnchorPos3D(*rect, failedImageIdleMove, kToastIdle))
        .Append(
            engine::DOAnchorPos3D(*rect, failedImageEnd, kToastOut).SetEase(engine::Ease::InCubic))
        .Join(engine::DOFade(*group, 0, kToastOut))
        .AppendCallback([this, copy, owner] {
            if (!copy) return;
            copy->gameObject().SetActive(false);
            // The queue is touched only while the owner lives; a toast that outlasts it is hidden
            // but not queued.
            const auto life = owner.lock();
            if (life && life->alive) failedImageItems.push_back(copy);
        })
        .SetUpdate(true)
        .SetTarget(rect);
    return rect;
}
