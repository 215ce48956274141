/*
 * Types a new text over an old one through a getter and a setter. Render turns the position in a
 * loop into a count of typed characters, and Show builds the mixed text for that count. `shown_`
 * holds the last count written, so between the two ends an unchanged count skips the setter.
 */
#include "engine/tween/TypingTween.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Easing.h"
#include "engine/tween/RichText.h"

namespace engine {

TypingTween::TypingTween(std::function<std::string()> getter,
                         std::function<void(const std::string&)> setter, std::string end,
                         double duration, bool richText)
    : TweenCore(duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      end_(std::move(end)),
      richText_(richText),
      endLength_(RichText::VisibleLength(end_, richText)) {}

void TypingTween::Render(std::int64_t loop, double from, double to) {
    // The old text is read at the first forward render, thus after the delay; a backwards pass
    // before that has nothing to restore.
    if (!captured_) {
        if (Backwards(from, to)) return;
        start_ = getter_();
        captured_ = true;
        shown_ = 0;
    }
    double u = loopDuration_ > 0 ? to / loopDuration_ : 1;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) u = 1 - u;
    if (u >= 1) {
        shown_ = endLength_;
        setter_(end_);
        return;
    }
    if (u <= 0) {
        shown_ = 0;
        setter_(start_);
        return;
    }
    // Overshooting eases leave [0, 1], and a negative count would wrap in size_t.
    const double progress = std::clamp(Easing::Evaluate(ease, u), 0.0, 1.0);
    const auto typed =
        static_cast<std::size_t>(std::lround(progress * static_cast<double>(endLength_)));
    // Only a change of the count rewrites the label.
    if (typed != shown_) Show(typed);
}

void TypingTween::Show(std::size_t typed) {
    shown_ = typed;
    if (typed == endLength_) {
        setter_(end_);
        return;
    }
    // With plain one-byte characters, "Hello" over "abcdefg" at 2 typed gives "Hecdefg".
    std::string text = end_.substr(0, RichText::PrefixBytes(end_, typed, richText_));
    const std::size_t rest = RichText::PrefixBytes(start_, typed, richText_);
    if (rest < start_.size()) text += start_.substr(rest);
    setter_(text);
}

}  // namespace engine
