/*
 * Forwards the static tween calls to the TweenRunner of the current engine, looked up on each
 * call, which shares in owning new tweens while the caller gets a non-owning handle.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Engine.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

namespace {

TweenRunner& Runner() {
    return Engine::Current().System<TweenRunner>();
}

}  // namespace

Tween Tweens::Run(std::shared_ptr<TweenCore> tween) {
    // Made before the move below, which leaves `tween` empty.
    Tween handle(tween);
    Runner().Add(std::move(tween));
    return handle;
}

Sequence Tweens::NewSequence() {
    auto sequence = std::make_shared<SequenceCore>();
    Sequence handle(sequence);
    Runner().Add(std::move(sequence));
    return handle;
}

int Tweens::Kill(const Object* target, bool complete) {
    return Runner().Kill(target, complete);
}

int Tweens::KillAll(bool complete) {
    return Runner().KillAll(complete);
}

bool Tweens::IsTweening(const Object* target) {
    return Runner().IsTweening(target);
}

}  // namespace engine
