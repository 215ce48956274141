/*
 * Drives the frame and the life cycle of components: activation, start, per-frame callbacks,
 * disabling and destruction. Step runs the phases in a fixed order and flushes requested destroys
 * at its end. Attaching a component or activating a hierarchy leads to Activate, at once or when
 * the outermost BuildScope closes. Enable and Disable keep the callback lists, where a freed place
 * stays null until Compact closes it. Callbacks may change the hierarchy while it is being walked,
 * so the loops go by index and look at the state again after a call.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Debug.h"
#include "engine/core/Statics.h"

namespace engine {

Engine* Engine::current_ = nullptr;

Engine::Engine(SceneCatalogue catalogue) : scenes_(*this, std::move(catalogue)) {
    assert(current_ == nullptr && "one engine at a time");
    current_ = this;
    InputState::Install(&input_);
    Device::Install(&device_);
    // Comes after current_, the input and the device are set, so a reset can reach them.
    Statics::ResetAll();
}

Engine::~Engine() {
    // Runs while current_ is still set, because the callbacks and ~Component ask for
    // Engine::Current(). The list is read anew each round, so roots added by a callback are
    // destroyed too.
    for (Scene* scene : scenes_.LoadedScenes()) {
        while (!scene->rootObjects().empty()) DestroyNow(*scene->rootObjects().back());
    }
    InputState::Install(nullptr);
    Device::Install(nullptr);
    current_ = nullptr;
}

std::size_t Engine::NextSystemKey() {
    static std::size_t next = 0;
    return next++;
}

Engine& Engine::Current() {
    assert(current_ != nullptr && "no engine is running");
    return *current_;
}

bool Engine::Boot(std::string_view firstScene) {
    return scenes_.LoadNow(firstScene);
}

void Engine::Step(double unscaledDelta) {
    mainThread_.Drain();
    const int fixedSteps = clock_.BeginFrame(unscaledDelta);
    input_.BeginFrame();
    RunSystems(FramePhase::Input);

    // By index: a callback may enable more components (which join the end, not yet started).
    const std::vector<Component*>& fixed = Listed(FrameCallback::FixedUpdate);
    // Starts run after this loop, so a component that has not started yet gets its first
    // FixedUpdate in the next frame at the earliest.
    for (int step = 0; step < fixedSteps; ++step) {
        clock_.AdvanceFixedStep();
        for (std::size_t i = 0; i < fixed.size(); ++i) {
            if (Component* c = fixed[i]; c != nullptr && c->started_) c->FixedUpdate();
        }
        routines_.ResumeFixedStep();
        RunSystems(FramePhase::FixedStep);
    }

    RunStarts();
    const std::vector<Component*>& updating = Listed(FrameCallback::Update);
    // The count is taken before the loop: a component enabled by an Update waits for the next
    // frame, even if it started long ago. The LateUpdate loop reads the size anew and does take in
    // such a latecomer.
    const std::size_t count = updating.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* c = updating[i]; c != nullptr && c->started_) c->Update();
    }
    routines_.ResumeFrame();
    RunSystems(FramePhase::Animation);
    const std::vector<Component*>& late = Listed(FrameCallback::LateUpdate);
    for (std::size_t i = 0; i < late.size(); ++i) {
        if (Component* c = late[i]; c != nullptr && c->started_) c->LateUpdate();
    }
    RunSystems(FramePhase::Late);

    // Flushed on both sides of the scene work, so that destroys asked for during the frame are
    // done before it and those it causes are not left for the next frame. Compact comes last, when
    // none of the loops above is using an index into the lists.
    FlushDestroys();
    scenes_.EndOfFrame();
    FlushDestroys();
    Compact();
}

// Any one source of pending work is enough for false. Update callbacks are not consulted, so a
// component that has one does not by itself keep the engine busy.
bool Engine::IdleFor(double seconds) const {
    if (!pendingStart_.empty() || scenes_.Busy() || !mainThread_.Empty() || input_.Pending()) {
        return false;
    }
    if (routines_.HasWorkWithin(seconds)) return false;
    return std::none_of(systems_.begin(), systems_.end(),
                        [seconds](const auto& s) { return s->HasWorkWithin(seconds); });
}

GameObject* Engine::FindGameObject(std::string_view name) const {
    for (Scene* scene : scenes_.LoadedScenes()) {
        std::vector<GameObject*> stack;
        // Pushed in reverse because the stack returns the last one first: roots A and B are
        // visited as A, A's children, then B.
        for (auto it = scene->rootObjects().rbegin(); it != scene->rootObjects().rend(); ++it) {
            stack.push_back(it->get());
        }
        while (!stack.empty()) {
            GameObject* object = stack.back();
            stack.pop_back();
            if (object->activeInHierarchy() && object->name == name) return object;
            for (auto it = object->children().rbegin(); it != object->children().rend(); ++it) {
                stack.push_back(it->get());
            }
        }
    }
    return nullptr;
}

Engine::BuildScope::BuildScope(Engine& engine) : engine_(engine) {
    ++engine_.buildDepth_;
}

Engine::BuildScope::~BuildScope() {
    // Only the outermost scope activates: with two nested, the inner one takes the depth from 2 to
    // 1 and returns. The depth is 0 during the loop, so a component attached by an Awake here is
    // activated at once.
    if (--engine_.buildDepth_ > 0) return;
    // Activation in creation order; an object activated while this runs joins the queue.
    for (std::size_t i = 0; i < engine_.deferredActivation_.size(); ++i) {
        GameObject* object = engine_.deferredActivation_[i].Get();
        if (object == nullptr || !object->activeInHierarchy()) continue;
        for (std::size_t c = 0; c < object->components_.size(); ++c) {
            Component& component = *object->components_[c];
            // Passes over what an earlier visit activated. The second half catches a component
            // that ran Awake before and was disabled along with its object.
            if (!component.awoken_ || (component.enabled_ && !component.live_)) {
                engine_.Activate(component);
            }
        }
    }
    engine_.deferredActivation_.clear();
}

void Engine::OnAttached(Component& component) {
    GameObject& object = component.gameObject();
    // Nothing is lost here: OnHierarchyActivated finds the component, not yet awoken, when the
    // object becomes active.
    if (!object.activeInHierarchy()) return;
    if (buildDepth_ > 0) {
        // Components mostly come in runs on one object; an object queued twice is harmless
        // (its second visit finds everything activated), a search of the queue would not be.
        if (deferredActivation_.empty() || deferredActivation_.back().Get() != &object) {
            deferredActivation_.emplace_back(&object);
        }
        return;
    }
    Activate(component);
}

void Engine::Activate(Component& component) {
    if (!component.awoken_) {
        // Set before the call, so a nested activation can't run Awake twice. SetEnabled inside
        // Awake may already lead to Enable; live_ then stops the second one below.
        component.awoken_ = true;
        component.Awake();
    }
    // Awake may have deactivated the object, disabled the component or destroyed it.
    if (component.enabled_ && !component.live_ && component.gameObject().activeInHierarchy()) {
        Enable(component);
    }
}

void Engine::Enable(Component& component) {
    if (component.live_) return;
    component.live_ = true;
    for (int i = 0; i < kFrameCallbackCount; ++i) {
        if (!component.class_->Declares(static_cast<FrameCallback>(i))) continue;
        // Remembers the index so that Disable needs no search: in a list of three the newcomer
        // gets slot 3.
        component.slots_[i] = callbacks_[i].members.size();
        callbacks_[i].members.push_back(&component);
    }
    // A component disabled and enabled again before its Start is listed twice; RunStarts passes
    // over the second entry because started_ is set by then.
    if (!component.started_) {
        pendingStart_.push_back(&component);
        component.startListed_ = true;
    }
    component.OnEnable();
}

void Engine::Disable(Component& component) {
    if (!component.live_) return;
    component.live_ = false;
    for (int i = 0; i < kFrameCallbackCount; ++i) {
        if (!component.class_->Declares(static_cast<FrameCallback>(i))) continue;
        // Nulled, not erased: the loops in Step neither skip nor repeat a neighbour, and the slots
        // of the others stay right until Compact.
        callbacks_[i].members[component.slots_[i]] = nullptr;
        ++callbacks_[i].holes;
    }
    component.OnDisable();
}

// Each nesting level has its own buffers, so a walk begun by a callback leaves the outer one
// alone, and the vectors keep their capacity for later walks. They are held by pointer, so growing
// walks_ does not move a Walk in use.
Engine::WalkScope::WalkScope(Engine& engine)
    : walk([&engine]() -> Walk& {
          if (engine.walkDepth_ == engine.walks_.size()) {
              engine.walks_.push_back(std::make_unique<Walk>());
          }
          Walk& next = *engine.walks_[engine.walkDepth_++];
          next.stack.clear();
          next.order.clear();
          return next;
      }()),
      engine_(engine) {}

void Engine::OnHierarchyActivated(GameObject& object) {
    // Pre-order: an object's components before its children's. Callbacks may destroy what
    // comes later (its place then reads null) or take it out of the hierarchy's activity.
    WalkScope scope(*this);
    auto& [stack, order] = scope.walk;
    stack.push_back(&object);
    while (!stack.empty()) {
        GameObject* current = stack.back();
        stack.pop_back();
        // An object that is itself switched off ends the descent, and its whole subtree stays out.
        if (!current->activeSelf_) continue;
        order.push_back(current);
        for (auto it = current->children_.rbegin(); it != current->children_.rend(); ++it) {
            stack.push_back(it->get());
        }
    }
    if (buildDepth_ > 0) {
        deferredActivation_.insert(deferredActivation_.end(), order.begin(), order.end());
        return;
    }
    // Every object in the order was active in the hierarchy; only a deactivation since (by a
    // callback) can have changed that.
    const std::uint64_t deactivations = deactivations_;
    // Usually costs one compare; the parents are asked only once something has been deactivated
    // since the walk began.
    const auto stillActive = [&](const GameObject& current) {
        return deactivations_ == deactivations || current.activeInHierarchy();
    };
    for (std::size_t i = 0; i < order.size(); ++i) {
        GameObject* current = order[i];
        if (current == nullptr || !stillActive(*current)) continue;
        // order[i] is read again before each component because ForgetWalked nulls it when a
        // callback destroys the object, and current must not be touched after that.
        for (std::size_t c = 0; order[i] != nullptr && c < current->components_.size(); ++c) {
            Component& component = *current->components_[c];
            if (!component.awoken_) {
                Activate(component);
            } else if (component.enabled_ && !component.live_ && stillActive(*current)) {
                Enable(component);
            }
        }
    }
}

void Engine::OnHierarchyDeactivated(GameObject& object) {
    // Tells the activation walks under way to check again whether their objects are still active.
    ++deactivations_;
    WalkScope scope(*this);
    std::vector<GameObject*>& stack = scope.walk.stack;
    stack.push_back(&object);
    for (bool top = true; !stack.empty(); top = false) {
        // Kept on the stack while its components are disabled, so that its place reads null
        // if a callback destroys it.
        const std::size_t at = stack.size() - 1;
        GameObject* current = stack[at];
        // The top object is walked whatever its own flag reads, since it is the one being
        // deactivated. A child that is itself inactive is passed over with its subtree.
        const bool walked = current != nullptr && (top || current->activeSelf_);
        for (std::size_t c = 0; walked && stack[at] != nullptr && c < current->components_.size();
             ++c) {
            Component& component = *current->components_[c];
            // Stands outside Disable, which returns early for a component that is not live but may
            // still own routines.
            if (component.ownedRoutines_) routines_.StopOwnedBy(&component);
            Disable(component);
        }
        const bool gone = stack[at] == nullptr;
        stack.pop_back();
        if (!walked || gone) continue;
        for (const auto& child : current->children_) stack.push_back(child.get());
    }
}

// Nulls the dying object and everything below it in the buffers of each walk under way. It climbs
// the parent links, so it has to run while the subtree is still whole.
void Engine::ForgetWalked(const GameObject& dying) {
    const auto under = [&dying](const GameObject* object) {
        for (; object != nullptr; object = object->parent_) {
            if (object == &dying) return true;
        }
        return false;
    };
    for (std::size_t level = 0; level < walkDepth_; ++level) {
        for (auto* list : {&walks_[level]->stack, &walks_[level]->order}) {
            for (GameObject*& object : *list) {
                if (under(object)) object = nullptr;
            }
        }
    }
}

void Engine::RequestDestroy(GameObject& object) {
    if (object.destroyRequested_) return;
    object.destroyRequested_ = true;
    pendingObjectDestroys_.emplace_back(&object);
}

void Engine::RequestDestroy(Component& component) {
    // A request for the object's own Transform is ignored.
    if (component.destroyRequested_ || &component == &component.transform()) return;
    component.destroyRequested_ = true;
    pendingComponentDestroys_.emplace_back(&component);
}

void Engine::FlushDestroys() {
    // Destroy callbacks may ask for more destruction; keep going until none is left.
    while (!pendingComponentDestroys_.empty() || !pendingObjectDestroys_.empty()) {
        // Moved out first, because callbacks may add requests to the member list during the loop.
        // Handles cover targets that are gone by their turn: if a parent and then its child were
        // requested, the child's handle reads null after the parent's destruction.
        auto components = std::move(pendingComponentDestroys_);
        pendingComponentDestroys_.clear();
        for (const auto& handle : components) {
            if (Component* component = handle.Get()) DestroyNow(*component);
        }
        auto objects = std::move(pendingObjectDestroys_);
        pendingObjectDestroys_.clear();
        for (const auto& handle : objects) {
            if (GameObject* object = handle.Get()) DestroyNow(*object);
        }
    }
}

void Engine::Teardown(GameObject& object) {
    object.destroyRequested_ = true;
    for (const auto& component : object.components_) {
        routines_.StopOwnedBy(component.get());
        Disable(*component);
    }
    // A second pass, so that the live components have had OnDisable before the first OnDestroy
    // among them runs.
    for (const auto& component : object.components_) {
        if (component->awoken_) {
            // Cleared before the call, so a teardown nested in the callback doesn't run OnDestroy
            // again.
            component->awoken_ = false;
            component->OnDestroy();
        }
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) Teardown(*object.children_[i]);
}

void Engine::DestroyNow(GameObject& object) {
    // A callback in Teardown may destroy this same object; the handle then reads null and there is
    // nothing left to remove.
    Handle<GameObject> handle(&object);
    Teardown(object);
    GameObject* target = handle.Get();
    if (target == nullptr) return;
    auto& siblings =
        target->parent_ != nullptr ? target->parent_->children_ : target->scene_->roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [target](const auto& o) { return o.get() == target; });
    if (it == siblings.end()) return;
    if (walkDepth_ > 0) ForgetWalked(*target);
    // Taken out of the list first, so the destructors run when this function returns and the
    // siblings are in order again, not in the middle of the erase.
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
}

void Engine::DestroyNow(Component& component) {
    GameObject& object = component.gameObject();
    routines_.StopOwnedBy(&component);
    Disable(component);
    if (component.awoken_) {
        component.awoken_ = false;
        component.OnDestroy();
    }
    // Searched only after the callbacks, which may have changed the list and moved this component.
    auto it = std::find_if(object.components_.begin(), object.components_.end(),
                           [&](const auto& c) { return c.get() == &component; });
    if (it != object.components_.end()) object.components_.erase(it);
}

void Engine::RunStarts() {
    // The size is read each round: components enabled by a Start join the end and start in this
    // same pass.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* component = pendingStart_[i];
        if (component == nullptr || component->started_ || !component->live_) continue;
        component->started_ = true;
        component->Start();
    }
    std::erase_if(pendingStart_, [](Component* c) {
        if (c == nullptr) return true;
        if (!c->started_ && c->live_) return false;
        // A component disabled before its Start leaves the list here, and its next Enable lists it
        // again.
        c->startListed_ = false;
        return true;
    });
}

// Nulls rather than erases, as RunStarts may be in its loop, and goes through the whole list, as a
// component can be in it twice.
void Engine::ForgetStart(const Component& dying) {
    for (Component*& listed : pendingStart_) {
        if (listed == &dying) listed = nullptr;
    }
}

void Engine::Adopt(std::unique_ptr<FrameSystem> system) {
    const FramePhases phases = system->Phases();
    for (int p = 0; p < kFramePhaseCount; ++p) {
        // ticking_ holds bare pointers and systems_ the ownership; the systems stay where they are
        // as either vector grows. Phases() is asked only here, so a later change of its answer has
        // no effect.
        if ((phases & Bit(static_cast<FramePhase>(p))) != 0) ticking_[p].push_back(system.get());
    }
    systems_.push_back(std::move(system));
}

void Engine::RunSystems(FramePhase phase) {
    // By index: a system made by another's tick joins the end and ticks in this pass too.
    const std::vector<FrameSystem*>& ticking = ticking_[static_cast<std::size_t>(phase)];
    for (std::size_t i = 0; i < ticking.size(); ++i) ticking[i]->Tick(phase);
}

void Engine::Compact() {
    for (std::size_t i = 0; i < callbacks_.size(); ++i) {
        CallbackList& list = callbacks_[i];
        if (list.holes == 0) continue;
        list.holes = 0;
        std::size_t next = 0;
        // Closes the gaps in place and keeps the order: A, null, B, null, C becomes A, B, C with
        // slots 0, 1, 2. The write position never passes the read position, so no entry is
        // overwritten before it is read.
        for (Component* component : list.members) {
            if (component == nullptr) continue;
            component->slots_[i] = next;
            list.members[next++] = component;
        }
        list.members.resize(next);
    }
}

}  // namespace engine
