#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

// Making and stopping tweens on the running engine's TweenRunner. Every tween starts from the
// value it reads when it begins (after its delay), eases with kDefaultEase (OutQuad) unless
// set otherwise, runs on scaled time unless SetUpdate(true), and lands exactly on its end
// value. The shortcuts for transforms and interface elements are free functions (DOMove, DOFade
// and so on) in TransformTweens.h, RectTransformTweens.h and UiTweens.h.
class Tweens {
public:
    // Tweens a float, Vector2, Vector3 or Color read by `getter` and written by `setter`.
    template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter&>>>
    requires TweenValue<T> && std::invocable<Setter&, T>
    static Tween To(Getter getter, Setter setter, std::type_identity_t<T> endValue,
                    double duration) {
        return Run(std::make_shared<PropertyTween<T, Getter, Setter>>(
            std::move(getter), std::move(setter), endValue, duration));
    }
    // The same, belonging to `target` (see SetTarget).
    template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter&>>>
    requires TweenValue<T> && std::invocable<Setter&, T>
    static Tween To(const Object* target, Getter getter, Setter setter,
                    std::type_identity_t<T> endValue, double duration) {
        return To(std::move(getter), std::move(setter), endValue, duration).SetTarget(target);
    }

    static Sequence NewSequence();

    // Kills every tween (and sequence) whose target is `target`; with `complete`, each first
    // jumps to its end and runs its completion callback. Returns how many were killed.
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    // A tween of `target` has not been killed yet.
    static bool IsTweening(const Object* target);

    // Hands a made tween to the runner; for the shortcut functions.
    static Tween Run(std::shared_ptr<TweenCore> tween);
};

}  // namespace engine
