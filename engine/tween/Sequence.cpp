/*
 * Checks each step a caller adds before passing it to the shared SequenceCore that holds the
 * timeline. Buildable decides whether the sequence can still take steps, Add then checks the
 * tween, and a refused step leaves the timeline as it was. Every builder returns the same handle,
 * so calls can be chained even after a refusal.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Debug.h"
#include "engine/tween/SequenceCore.h"

namespace engine {

namespace {

// Null means the step is to be dropped. A null core passes through the cast without a warning; a
// locked sequence logs one.
std::shared_ptr<SequenceCore> Buildable(const std::shared_ptr<TweenCore>& core) {
    auto sequence = std::dynamic_pointer_cast<SequenceCore>(core);
    if (sequence != nullptr && sequence->Locked()) {
        Debug::LogWarning("Sequence: a step added after the sequence started was ignored");
        return nullptr;
    }
    return sequence;
}

}  // namespace

Sequence& Sequence::Add(Where where, double atTime, const TweenHandle& handle) {
    const auto sequence = Buildable(Live());
    if (sequence == nullptr) return *this;
    std::shared_ptr<TweenCore> tween = handle.Live();
    // CanAdd also turns down the sequence itself and its ancestors, which would otherwise make a
    // timeline contain itself.
    if (tween == nullptr || !sequence->CanAdd(*tween)) {
        Debug::LogWarning(
            "Sequence: only a live tween that has not started and is in no sequence can be added");
        return *this;
    }
    // Has to come before the switch: inserting sets an endless loop count to 1, and the tween
    // pointer is moved away.
    if (tween->Endless())
        Debug::LogWarning("Sequence: an endless tween plays one loop in a sequence");
    switch (where) {
        case Where::End:
            sequence->Append(std::move(tween));
            break;
        case Where::Joined:
            sequence->Join(std::move(tween));
            break;
        case Where::At:
            sequence->Insert(atTime, std::move(tween));
            break;
        case Where::Start:
            sequence->Prepend(std::move(tween));
            break;
    }
    return *this;
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    return Add(Where::End, 0, tween);
}
Sequence& Sequence::Join(const TweenHandle& tween) {
    return Add(Where::Joined, 0, tween);
}
Sequence& Sequence::Insert(double atTime, const TweenHandle& tween) {
    return Add(Where::At, atTime, tween);
}
Sequence& Sequence::Prepend(const TweenHandle& tween) {
    return Add(Where::Start, 0, tween);
}

Sequence& Sequence::AppendInterval(double seconds) {
    if (auto sequence = Buildable(Live())) sequence->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(double seconds) {
    if (auto sequence = Buildable(Live())) sequence->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto sequence = Buildable(Live())) {
        // The current end includes intervals: after a 2 s tween and a 1 s interval the callback
        // lands at 3 s. A Join that follows starts at that time too.
        sequence->InsertCallback(sequence->LoopDuration(), std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(double atTime, std::function<void()> callback) {
    if (auto sequence = Buildable(Live())) sequence->InsertCallback(atTime, std::move(callback));
    return *this;
}

}  // namespace engine
