/*
 * Steps the top-level tweens of the current engine each frame and drops those that are done with.
 * Killing only sets a flag and the list is pruned at the end of Tick, so callbacks can kill or add
 * tweens without upsetting the walk. Queries look at both the main list and the pending one and
 * skip flagged tweens, so a kill shows at once.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

namespace {

// A tween that was given a parent counts as gone here, so the runner stops listing it beside its
// sequence.
bool Gone(const std::shared_ptr<TweenCore>& tween) {
    return tween->killed || tween->targetLost || tween->parent != nullptr;
}

}  // namespace

void TweenRunner::Tick(FramePhase phase) {
    if (phase != FramePhase::Animation) return;
    const FrameClock& clock = Engine::Current().Clock();
    const double scaled = clock.DeltaTime();
    const double unscaled = clock.UnscaledDeltaTime();
    ticking_ = true;
    // New tweens go to pending_, so this list does not change while it is walked.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        TweenCore& tween = *tweens_[i];
        if (!tween.Playing()) continue;
        const double seconds = tween.unscaled ? unscaled : scaled;
        // A zero step would mark the tween as begun and could run its update callback although no
        // time has passed.
        if (seconds <= 0) continue;
        tween.Step(seconds);
        if (tween.complete && tween.autoKill) tween.killed = true;
    }
    ticking_ = false;
    std::erase_if(tweens_, Gone);
    for (auto& tween : pending_) tweens_.push_back(std::move(tween));
    pending_.clear();
}

bool TweenRunner::HasWorkWithin(double seconds) const {
    const FrameClock& clock = Engine::Current().Clock();
    auto due = [&](const std::shared_ptr<TweenCore>& tween) {
        if (!tween->Playing()) return false;
        const double scale = tween->unscaled ? 1 : clock.TimeScale();
        if (scale <= 0) return false;
        // Real seconds left of the delay: delay 3, elapsed 1 and time scale 0.5 give 4. Once the
        // delay is over this is zero or less, so the tween is due for any `seconds` from 0 up.
        return (tween->delay - tween->elapsed) / scale <= seconds + TweenCore::kTimeEpsilon;
    };
    return std::any_of(tweens_.begin(), tweens_.end(), due) ||
           std::any_of(pending_.begin(), pending_.end(), due);
}

void TweenRunner::Add(std::shared_ptr<TweenCore> tween) {
    (ticking_ ? pending_ : tweens_).push_back(std::move(tween));
}

template <class Match>
int TweenRunner::KillWhere(Match match, bool complete) {
    // Taken first: completion callbacks may add tweens, which this call leaves alone.
    std::vector<std::shared_ptr<TweenCore>> victims;
    for (const auto* list : {&tweens_, &pending_}) {
        for (const auto& tween : *list) {
            if (!Gone(tween) && match(*tween)) victims.push_back(tween);
        }
    }
    int killed = 0;
    for (const auto& tween : victims) {
        // The callback of an earlier victim may have killed this one already.
        if (Gone(tween)) continue;
        if (complete) tween->CompleteNow();
        tween->killed = true;
        ++killed;
    }
    return killed;
}

int TweenRunner::Kill(const Object* target, bool complete) {
    // Tweens without a target also store null, so a null argument would match them all.
    if (target == nullptr) return 0;
    // Target gives a bare address, which a new object can reuse once the old one is destroyed;
    // TargetGone rules out that stale match.
    auto matches = [target](const TweenCore& t) { return t.Target() == target && !t.TargetGone(); };
    return KillWhere(matches, complete);
}

int TweenRunner::KillAll(bool complete) {
    return KillWhere([](const TweenCore&) { return true; }, complete);
}

bool TweenRunner::IsTweening(const Object* target) const {
    if (target == nullptr) return false;
    auto matches = [target](const std::shared_ptr<TweenCore>& t) {
        return !Gone(t) && t->Target() == target && !t->TargetGone();
    };
    return std::any_of(tweens_.begin(), tweens_.end(), matches) ||
           std::any_of(pending_.begin(), pending_.end(), matches);
}

std::size_t TweenRunner::Count() const {
    auto live = [](const std::shared_ptr<TweenCore>& t) { return !Gone(t); };
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), live) +
                                    std::count_if(pending_.begin(), pending_.end(), live));
}

}  // namespace engine
