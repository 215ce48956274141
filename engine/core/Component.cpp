/*
 * Forwards a component's requests to the running engine and its routine scheduler.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"

namespace engine {

Component::~Component() {
    // The start list holds bare pointers, so the entry has to be nulled before this memory goes.
    if (startListed_) Engine::Current().ForgetStart(*this);
}

Transform& Component::transform() const {
    return gameObject_->transform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Engine& engine = Engine::Current();
    // Enabling before Awake only sets the flag; Activate reads it once Awake has run.
    if (!enabled)
        engine.Disable(*this);
    else if (awoken_ && gameObject_->activeInHierarchy())
        engine.Enable(*this);
}

// Walks up the parents, so a component deep below a doomed object answers true before the teardown
// reaches it.
bool Component::IsDestroying() const {
    if (destroyRequested_) return true;
    for (const GameObject* object = gameObject_; object != nullptr; object = object->parent()) {
        if (object->IsDestroying()) return true;
    }
    return false;
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return Engine::Current().Routines().Start(std::move(routine), this);
}

void Component::StopCoroutine(RoutineHandle handle) {
    Engine::Current().Routines().Stop(handle);
}

void Component::StopAllCoroutines() {
    Engine::Current().Routines().StopOwnedBy(this);
}

}  // namespace engine
