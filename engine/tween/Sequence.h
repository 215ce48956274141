#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

// A handle to a timeline of tweens, intervals and callbacks, made by Tweens::NewSequence.
// Steps can be added until the sequence first updates; a tween goes into one sequence only,
// before it has started, and from then on follows the sequence's clock, update mode and
// pauses. Callbacks run when a forward pass reaches their time; a tween's start value is read
// when the sequence reaches that tween. An endless tween added to a sequence plays one loop.
// Unlike a single tween, a sequence's own timeline is Linear unless SetEase says otherwise.
class Sequence final : public BasicTween<Sequence> {
public:
    using BasicTween::BasicTween;
    Sequence() = default;

    // At the current end of the timeline.
    Sequence& Append(const TweenHandle& tween);
    // At the start of the step added last.
    Sequence& Join(const TweenHandle& tween);
    // At `atTime` seconds from the start; may lengthen the sequence.
    Sequence& Insert(double atTime, const TweenHandle& tween);
    // At the start, moving every step later by the tween's length.
    Sequence& Prepend(const TweenHandle& tween);
    Sequence& AppendInterval(double seconds);
    Sequence& PrependInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(double atTime, std::function<void()> callback);

private:
    enum class Where { End, Joined, At, Start };
    Sequence& Add(Where where, double atTime, const TweenHandle& tween);
};

}  // namespace engine
