/*
 * Steps each layer's clip time, fires the events that the step passed and then moves along the
 * transitions whose conditions hold. Tick hands a scaled delta to TickLayer, which calls Advance
 * for the current state and, during a blend, for the next one; outside a blend it ends with
 * TakeTransitions. Handlers run in the middle of a step and may call back into the animator, so
 * Advance compares the layer's serial and the animator's generation after each handler and
 * abandons the step when either has moved. Layers and parameter values are stored in the
 * controller's order, and Rewind rebuilds both whenever the controller changes.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {

// Clip times are summed frame by frame and authored times come in as floats; this keeps a
// point at the clip's end from slipping a frame through rounding.
constexpr double kEpsilon = 1e-6;
// A very short looping clip on a long frame would otherwise repeat its events without bound.
constexpr long kMaxCyclesPerAdvance = 100;

// Appends the clip times at which the point `normalized` of the clip falls within (from, to],
// or [from, to] with `inclusiveStart`, in increasing order.
void Occurrences(double normalized, double length, bool loop, double from, double to,
                 bool inclusiveStart, std::vector<double>& out) {
    // The start is normally left out because the step before already covered it: after a step
    // ending at 0.5, the step from 0.5 to 1.0 must not fire a point at 0.5 again. A state just
    // entered has had no such step, so its start counts.
    auto inside = [&](double at) {
        const bool afterStart = at > from + kEpsilon || (inclusiveStart && at >= from - kEpsilon);
        return afterStart && at <= to + kEpsilon;
    };
    const double offset = normalized * length;
    if (!loop) {
        if (inside(offset)) out.push_back(offset);
        return;
    }
    // Each loop contributes one candidate, and inside() drops those outside the step. With length
    // 2, a point at 0.5 and a step from 3 to 5, loops 1 and 2 give 3 and 5, and only 5 counts
    // unless the start is included. The length must be above 0 here.
    long first = static_cast<long>(std::floor(from / length));
    // The tolerance also applies to the loop number: with length 1 and a step ending at 2.9999999,
    // the start of loop 3 is still considered.
    const long last = static_cast<long>(std::floor((to + kEpsilon) / length));
    // When a step spans too many loops, the oldest are dropped and the newest kept.
    first = std::max(first, last - kMaxCyclesPerAdvance);
    for (long cycle = first; cycle <= last; ++cycle) {
        const double at = static_cast<double>(cycle) * length + offset;
        if (inside(at)) out.push_back(at);
    }
}

}  // namespace

void Animator::Awake() {
    Engine::Current().System<AnimatorSystem>().Add(*this);
}

void Animator::OnDisable() {
    // Rewinding also raises the generation, so a handler that disables the animator ends the step
    // under way. With keepStateOnDisable the generation stays, and Advance relies on its
    // isActiveAndEnabled check instead.
    if (!keepStateOnDisable) Rewind();
}

std::string Animator::Where() const {
    return "Animator on '" + gameObject().name + "'";
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    if (controller != nullptr) {
        const std::vector<std::string> problems = controller->Validate();
        if (!problems.empty()) {
            std::string joined;
            for (const auto& problem : problems) joined += (joined.empty() ? "" : "; ") + problem;
            Debug::LogError(Where() + ": controller '" + controller->name + "' refused: " + joined);
            // A refused controller goes on as null rather than returning early, so the previous
            // controller and its layers are dropped too.
            controller = nullptr;
        }
    }
    controller_ = std::move(controller);
    // A controller without an update mode of its own leaves the animator's setting alone.
    if (controller_ != nullptr && controller_->updateMode) updateMode = *controller_->updateMode;
    Rewind();
}

// Discards playback, blends and parameter values, and builds them again from the controller.
// Afterwards layers_ matches the controller's layers index for index, and parameterValues_ its
// parameters; the other methods index both on that basis. Without a controller both stay empty, so
// layerCount() is 0. Bound handlers, state events and recorded calls are kept.
void Animator::Rewind() {
    ++generation_;
    layers_.clear();
    parameterValues_.clear();
    if (controller_ == nullptr) return;
    for (std::size_t layer = 0; layer < controller_->layers.size(); ++layer) {
        LayerRuntime runtime;
        runtime.current.state = controller_->DefaultState(layer);
        layers_.push_back(runtime);
    }
    for (const auto& parameter : controller_->parameters) {
        parameterValues_.push_back(parameter.defaultValue);
    }
}

// Called before the arguments are checked, so refused calls are recorded as well. The list grows
// until ClearCalls.
void Animator::Record(AnimatorCall::Kind kind, std::string_view name, int layer, float value) {
    calls_.push_back(AnimatorCall{kind, std::string(name), layer, value});
}

bool Animator::ValidLayer(int layer, std::string_view caller) const {
    if (controller_ == nullptr) {
        Debug::LogWarning(Where() + ": " + std::string(caller) + " without a controller");
        return false;
    }
    if (layer < 0 || layer >= layerCount()) {
        Debug::LogWarning(Where() + ": " + std::string(caller) + " on layer " +
                          std::to_string(layer) + ", which does not exist");
        return false;
    }
    return true;
}

// Does no range check: callers must have ruled out a negative state, which marks a layer that has
// none.
const AnimatorState& Animator::StateOf(std::size_t layer, const Playback& playback) const {
    return controller_->layers[layer].states[static_cast<std::size_t>(playback.state)];
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Record(AnimatorCall::Kind::Play, stateName, layer, normalizedTime);
    if (!ValidLayer(layer, "Play")) return;
    const auto index = static_cast<std::size_t>(layer);
    const int state = controller_->FindState(index, stateName);
    if (state < 0) {
        Debug::LogWarning(Where() + ": Play of '" + std::string(stateName) +
                          "', which is no state of layer " + std::to_string(layer));
        return;
    }
    // Normalised time becomes clip seconds: 0.5 of a 2 s clip starts at 1 s. Only the lower end is
    // clamped, so 1.5 starts a looping clip at 3 s, halfway through its second loop.
    const double start = std::max(0.0, static_cast<double>(normalizedTime)) *
                         controller_->layers[index].states[static_cast<std::size_t>(state)].length;
    LayerRuntime& runtime = layers_[index];
    // Replaces the playback even when the state is already current, which restarts it, and cancels
    // any blend. The new serial tells an Advance that is still dispatching that its remaining
    // events belong to a playback that is gone.
    runtime.current = Playback{state, start, true};
    runtime.next.reset();
    ++runtime.serial;
}

void Animator::CrossFade(std::string_view stateName, float duration, int layer) {
    Record(AnimatorCall::Kind::CrossFade, stateName, layer, duration);
    if (!ValidLayer(layer, "CrossFade")) return;
    const auto index = static_cast<std::size_t>(layer);
    const int state = controller_->FindState(index, stateName);
    if (state < 0) {
        Debug::LogWarning(Where() + ": CrossFade to '" + std::string(stateName) +
                          "', which is no state of layer " + std::to_string(layer));
        return;
    }
    LayerRuntime& runtime = layers_[index];
    if (duration > 0) {
        // A blend already under way loses its target and starts over from zero elapsed time; the
        // current state plays on untouched.
        runtime.next = Playback{state, 0, true};
        runtime.fadeDuration = duration;
        runtime.fadeElapsed = 0;
    } else {
        // Without a duration this acts like Play from time 0.
        runtime.current = Playback{state, 0, true};
        runtime.next.reset();
    }
    ++runtime.serial;
}

// Gives the index shared by the controller's parameters and parameterValues_, or -1 after a
// warning when there is no controller, no such name or a type the caller does not accept. Setters
// then change nothing, and getters return false or 0.
int Animator::Parameter(std::string_view name,
                        std::initializer_list<AnimatorParameterType> accepted,
                        std::string_view caller) const {
    if (controller_ == nullptr) {
        Debug::LogWarning(Where() + ": " + std::string(caller) + " without a controller");
        return -1;
    }
    const int index = controller_->FindParameter(name);
    if (index < 0) {
        Debug::LogWarning(Where() + ": " + std::string(caller) + " of parameter '" +
                          std::string(name) + "', which does not exist");
        return -1;
    }
    const AnimatorParameterType type =
        controller_->parameters[static_cast<std::size_t>(index)].type;
    if (std::find(accepted.begin(), accepted.end(), type) == accepted.end()) {
        Debug::LogWarning(Where() + ": " + std::string(caller) + " of parameter '" +
                          std::string(name) + "', which is a " + ToString(type));
        return -1;
    }
    return index;
}

void Animator::SetBool(std::string_view parameter, bool value) {
    Record(AnimatorCall::Kind::SetBool, parameter, 0, value ? 1.0f : 0.0f);
    const int index = Parameter(parameter, {AnimatorParameterType::Bool}, "SetBool");
    // Every parameter type is stored as a double, with 1 and 0 for true and false, so conditions
    // can test them all in one way.
    if (index >= 0) parameterValues_[static_cast<std::size_t>(index)] = value ? 1 : 0;
}

bool Animator::GetBool(std::string_view parameter) const {
    // Triggers are accepted too: one reads as true from SetTrigger until it is used or reset.
    const int index = Parameter(
        parameter, {AnimatorParameterType::Bool, AnimatorParameterType::Trigger}, "GetBool");
    return index >= 0 && parameterValues_[static_cast<std::size_t>(index)] != 0;
}

void Animator::SetTrigger(std::string_view parameter) {
    Record(AnimatorCall::Kind::SetTrigger, parameter, 0, 1);
    const int index = Parameter(parameter, {AnimatorParameterType::Trigger}, "SetTrigger");
    // The trigger stays set until a transition with a condition on it is taken, ResetTrigger is
    // called or the animator rewinds. Setting it twice before then still counts once.
    if (index >= 0) parameterValues_[static_cast<std::size_t>(index)] = 1;
}

void Animator::ResetTrigger(std::string_view parameter) {
    Record(AnimatorCall::Kind::ResetTrigger, parameter, 0, 0);
    const int index = Parameter(parameter, {AnimatorParameterType::Trigger}, "ResetTrigger");
    if (index >= 0) parameterValues_[static_cast<std::size_t>(index)] = 0;
}

void Animator::SetFloat(std::string_view parameter, float value) {
    Record(AnimatorCall::Kind::SetFloat, parameter, 0, value);
    const int index = Parameter(parameter, {AnimatorParameterType::Float}, "SetFloat");
    if (index >= 0) parameterValues_[static_cast<std::size_t>(index)] = value;
}

float Animator::GetFloat(std::string_view parameter) const {
    const int index = Parameter(parameter, {AnimatorParameterType::Float}, "GetFloat");
    return index >= 0 ? static_cast<float>(parameterValues_[static_cast<std::size_t>(index)]) : 0;
}

void Animator::SetInteger(std::string_view parameter, int value) {
    Record(AnimatorCall::Kind::SetInteger, parameter, 0, static_cast<float>(value));
    const int index = Parameter(parameter, {AnimatorParameterType::Int}, "SetInteger");
    if (index >= 0) parameterValues_[static_cast<std::size_t>(index)] = value;
}

int Animator::GetInteger(std::string_view parameter) const {
    const int index = Parameter(parameter, {AnimatorParameterType::Int}, "GetInteger");
    return index >= 0 ? static_cast<int>(parameterValues_[static_cast<std::size_t>(index)]) : 0;
}

// Answers without logging, unlike the checks behind Play and CrossFade, so it suits asking whether
// a state exists before playing it.
bool Animator::HasState(int layer, std::string_view stateName) const {
    return controller_ != nullptr && layer >= 0 && layer < layerCount() &&
           controller_->FindState(static_cast<std::size_t>(layer), stateName) >= 0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!ValidLayer(layer, "GetCurrentAnimatorStateInfo")) return {};
    const auto index = static_cast<std::size_t>(layer);
    const Playback& playback = layers_[index].current;
    if (playback.state < 0) return {};
    return InfoOf(index, playback);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!ValidLayer(layer, "GetNextAnimatorStateInfo")) return {};
    const auto index = static_cast<std::size_t>(layer);
    if (!layers_[index].next) return {};
    return InfoOf(index, *layers_[index].next);
}

// Normalised time keeps counting past the end: 5 s into a 2 s clip gives 2.5, which is the third
// loop at its middle if the state loops. The speed is the state's own, without the animator's
// factor.
AnimatorStateInfo Animator::InfoOf(std::size_t layer, const Playback& playback) const {
    const AnimatorState& state = StateOf(layer, playback);
    return AnimatorStateInfo{state.name,
                             controller_->layers[layer].name,
                             static_cast<float>(playback.seconds / state.length),
                             static_cast<float>(state.length),
                             static_cast<float>(state.speed),
                             state.loop};
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() &&
           layers_[static_cast<std::size_t>(layer)].next.has_value();
}

HookId Animator::BindEvent(const std::string& functionName,
                           std::function<void(const AnimationEvent&)> handler,
                           const Object* owner) {
    // Creates the hook on first use; later handlers for the same name are added beside the earlier
    // ones.
    Hook<const AnimationEvent&>& hook = bindings_[functionName];
    return owner != nullptr ? hook.Add(owner, std::move(handler)) : hook.Add(std::move(handler));
}

HookId Animator::BindEvent(const std::string& functionName, std::function<void()> handler,
                           const Object* owner) {
    return BindEvent(
        functionName, [handler = std::move(handler)](const AnimationEvent&) { handler(); }, owner);
}

void Animator::UnbindEvent(std::string_view functionName) {
    // Cleared rather than erased: a handler may unbind while its own hook is being raised.
    for (auto& [name, hook] : bindings_) {
        if (name == functionName) hook.Clear();
    }
}

// Neither the state name nor the layer is checked: an event that matches no state simply does not
// fire. Events outlive a change of controller and apply to whichever state then bears the name.
void Animator::AddStateEvent(std::string stateName, float normalizedTime,
                             std::function<void()> handler, int layer, const Object* owner) {
    std::erase_if(stateEvents_, [](const StateEvent& e) { return e.bound && e.owner.expired(); });
    // The bound flag is needed because an empty weak pointer also reads as expired; it separates
    // an event that has no owner from one whose owner is gone.
    StateEvent event{layer, std::move(stateName), normalizedTime, std::move(handler), {}, false};
    if (owner != nullptr) {
        event.owner = owner->Life();
        event.bound = true;
    }
    stateEvents_.push_back(std::move(event));
}

void Animator::Tick(const FrameClock& clock) {
    if (controller_ == nullptr || !isActiveAndEnabled()) return;
    const double clockDelta = updateMode == AnimatorUpdateMode::UnscaledTime
                                  ? clock.UnscaledDeltaTime()
                                  : clock.DeltaTime();
    // Both rates multiply: a clock step of 0.02 s at speed 2 gives 0.04, and a negative speed
    // gives 0.
    const double delta = clockDelta * std::max(0.0f, speed);
    // A standing clock also holds back transitions, so a trigger set during a pause is taken only
    // once time moves again.
    if (delta <= 0) return;
    // Only event handlers can change the animator, and Advance checks it after each of them.
    for (std::size_t layer = 0; layer < layers_.size(); ++layer) {
        // After AnimatorChanged the animator may be destroyed or its layers rebuilt, so no member
        // may be read again. LayerChanged concerns one layer, and the others still get their step.
        if (TickLayer(layer, delta) == Outcome::AnimatorChanged) return;
    }
}

// Advances the current state first, so transitions are judged on the new clip time. They are
// considered only outside a blend: a running blend can be replaced by Play or CrossFade, but not
// by an authored transition.
Animator::Outcome Animator::TickLayer(std::size_t layer, double delta) {
    if (layers_[layer].current.state < 0) return Outcome::Done;
    if (const Outcome o = Advance(layer, layers_[layer].current, delta); o != Outcome::Done) {
        return o;
    }
    LayerRuntime& runtime = layers_[layer];
    if (!runtime.next) {
        // A state entered here gets its first advance on the next tick.
        TakeTransitions(layer);
        return Outcome::Done;
    }
    if (const Outcome o = Advance(layer, *runtime.next, delta); o != Outcome::Done) return o;
    LayerRuntime& blending = layers_[layer];
    blending.fadeElapsed += delta;
    // With a fade of 0.25 s and steps of 0.1 s, the blend completes on the third step. The target
    // then becomes current with the clip time it has built up, so the events at its start do not
    // fire a second time.
    if (blending.fadeElapsed + kEpsilon >= blending.fadeDuration) {
        blending.current = *blending.next;
        blending.next.reset();
        ++blending.serial;
    }
    return Outcome::Done;
}

Animator::Outcome Animator::Advance(std::size_t layer, Playback& playback, double delta) {
    const AnimatorState& state = StateOf(layer, playback);
    const double from = playback.seconds;
    const double to = from + delta * state.speed;
    // A state that does not move forward keeps its entered flag, so the events at its start remain
    // due.
    if (to <= from) return Outcome::Done;
    const bool entered = playback.entered;
    playback.previous = from;
    // Playback is written before any handler runs. Handlers thus see the new clip time, and a Play
    // made by one of them is not overwritten when it returns.
    playback.seconds = to;
    playback.entered = false;

    // One event to fire, either an authored one by pointer or a coded one with its handler copied.
    // The copy matters because a handler may add or clear state events while this list is being
    // run.
    struct Due {
        double at;
        const AnimationEvent* authored;
        std::function<void()> handler;
        std::weak_ptr<ObjectLife> owner;
        bool bound;
    };
    std::vector<Due> due;
    std::vector<double> hits;
    for (const AnimationEvent& event : state.events) {
        hits.clear();
        Occurrences(event.normalizedTime, state.length, state.loop, from, to, entered, hits);
        for (double at : hits) due.push_back(Due{at, &event, {}, {}, false});
    }
    for (const StateEvent& event : stateEvents_) {
        if (event.layer != static_cast<int>(layer) || event.state != state.name) continue;
        hits.clear();
        Occurrences(event.normalizedTime, state.length, state.loop, from, to, entered, hits);
        for (double at : hits)
            due.push_back(Due{at, nullptr, event.handler, event.owner, event.bound});
    }
    if (due.empty()) return Outcome::Done;
    // Held for the whole dispatch: a handler may swap the controller.
    const std::shared_ptr<const AnimatorController> controller = controller_;
    // Loops interleave the events: on a 1 s loop stepped from 0.75 to 2.25, events at 0 and 0.5
    // are collected as 1.0, 2.0, 1.5 and must fire as 1.0, 1.5, 2.0. Equal times keep their order,
    // authored events ahead of coded ones.
    std::stable_sort(due.begin(), due.end(),
                     [](const Due& a, const Due& b) { return a.at < b.at; });

    // From here on a handler may destroy the animator, so it is reached through the handle. The
    // playback reference is not used again, as a rewind would leave it dangling.
    const Handle<Animator> self(this);
    const std::uint64_t serial = layers_[layer].serial;
    const std::uint64_t generation = generation_;
    for (const Due& event : due) {
        if (event.authored != nullptr) {
            DispatchAuthored(*event.authored, state);
        } else if (!event.bound || !event.owner.expired()) {
            // The owner is tested just before the call because an earlier handler in the same step
            // may have ended it.
            event.handler();
        }
        const Animator* alive = self.Get();
        // These checks come before the serial is read: a rewind may leave fewer layers, and the
        // index would then be out of range.
        if (alive == nullptr || !alive->isActiveAndEnabled() || alive->generation_ != generation) {
            return Outcome::AnimatorChanged;
        }
        if (alive->layers_[layer].serial != serial) return Outcome::LayerChanged;
    }
    return Outcome::Done;
}

// Raises the bound handlers first, then calls the receiver components on the same object. Either
// may destroy the animator, which is why the handle is tested before members are used again.
void Animator::DispatchAuthored(const AnimationEvent& event, const AnimatorState& state) {
    const Handle<Animator> self(this);
    bool received = false;
    if (auto it = bindings_.find(event.functionName);
        it != bindings_.end() && !it->second.Empty()) {
        received = true;
        // A copy, so a handler that rebinds cannot pull the hook from under the raise.
        Hook<const AnimationEvent&> hook = it->second;
        hook.Raise(event);
        if (!self) return;
    }
    // Receivers are gathered as handles before the first is called, so one destroyed by another is
    // skipped. The cast goes through Component because the receiver interface is not derived from
    // it.
    std::vector<Handle<Component>> receivers;
    for (AnimationEventReceiver* receiver : gameObject().GetComponents<AnimationEventReceiver>()) {
        receivers.emplace_back(dynamic_cast<Component*>(receiver));
    }
    for (const auto& handle : receivers) {
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(handle.Get())) {
            received = true;
            receiver->OnAnimationEvent(event);
        }
    }
    // Inserting the name limits the warning to once per function name for this animator, even
    // across rewinds.
    if (!received && self && unreceivedWarned_.insert(event.functionName).second) {
        Debug::LogWarning(Where() + ": event '" + event.functionName + "' of state '" + state.name +
                          "' has no receiver");
    }
}

// All conditions must hold. A transition without conditions passes, which leaves the decision to
// its exit time, and a condition on an unknown parameter blocks it.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const auto& condition : transition.conditions) {
        const int index = controller_->FindParameter(condition.parameter);
        if (index < 0 || !condition.Holds(parameterValues_[static_cast<std::size_t>(index)])) {
            return false;
        }
    }
    return true;
}

bool Animator::ExitTimeReached(const AnimatorTransition& transition, const AnimatorState& state,
                               const Playback& playback) const {
    if (!transition.hasExitTime) return true;
    const double exitAt = transition.exitTime * state.length;
    // Once a non-looping state has passed the exit point this stays true, so a condition met later
    // still lets it leave at once.
    if (!state.loop) return playback.seconds + kEpsilon >= exitAt;
    // A looping state leaves as it passes the exit point of a loop, from the exit time on.
    const double fraction = transition.exitTime - std::floor(transition.exitTime);
    // An exit time of 1.25 on a 2 s loop gives the points 0.5, 2.5, 4.5 and so on; 0.5 is refused
    // as too early. If the conditions first hold at 3 s, the state waits until 4.5.
    std::vector<double> hits;
    Occurrences(fraction, state.length, true, playback.previous, playback.seconds, false, hits);
    return std::any_of(hits.begin(), hits.end(),
                       [exitAt](double at) { return at + kEpsilon >= exitAt; });
}

// Takes at most one transition per tick: the first ready one, with any-state transitions ahead of
// the state's own.
void Animator::TakeTransitions(std::size_t layer) {
    LayerRuntime& runtime = layers_[layer];
    const AnimatorLayer& authored = controller_->layers[layer];
    const AnimatorState& state = StateOf(layer, runtime.current);
    const AnimatorTransition* chosen = nullptr;
    for (const auto& transition : authored.anyStateTransitions) {
        // Without this, an any-state transition whose condition stays true would restart its own
        // destination again and again.
        if (transition.destination == state.name) continue;
        if (ConditionsHold(transition) && ExitTimeReached(transition, state, runtime.current)) {
            chosen = &transition;
            break;
        }
    }
    for (std::size_t i = 0; chosen == nullptr && i < state.transitions.size(); ++i) {
        const AnimatorTransition& transition = state.transitions[i];
        if (ConditionsHold(transition) && ExitTimeReached(transition, state, runtime.current)) {
            chosen = &transition;
        }
    }
    if (chosen == nullptr) return;
    // Uses up only the triggers named by the chosen transition; others stay set. The index needs
    // no check, since ConditionsHold has already found every one of these parameters.
    for (const auto& condition : chosen->conditions) {
        const int index = controller_->FindParameter(condition.parameter);
        if (controller_->parameters[static_cast<std::size_t>(index)].type ==
            AnimatorParameterType::Trigger) {
            parameterValues_[static_cast<std::size_t>(index)] = 0;
        }
    }
    const Playback entry{controller_->FindState(layer, chosen->destination), 0, true};
    if (chosen->duration > 0) {
        runtime.next = entry;
        runtime.fadeDuration = chosen->duration;
        runtime.fadeElapsed = 0;
    } else {
        runtime.current = entry;
    }
    ++runtime.serial;
}

// Looks ahead without changing anything or calling a handler, and returns true at the first sign
// of activity on any layer. Conditions are judged on the present parameter values.
bool Animator::HasWorkWithin(double seconds, const FrameClock& clock) const {
    if (controller_ == nullptr || !isActiveAndEnabled()) return false;
    const double clockRate =
        updateMode == AnimatorUpdateMode::UnscaledTime ? 1.0 : clock.TimeScale();
    const double rate = clockRate * std::max(0.0f, speed);
    if (rate <= 0) return false;
    for (std::size_t layer = 0; layer < layers_.size(); ++layer) {
        const LayerRuntime& runtime = layers_[layer];
        if (runtime.current.state < 0) continue;
        if (runtime.next) return true;
        const AnimatorState& state = StateOf(layer, runtime.current);
        const double stateRate = rate * state.speed;
        if (stateRate <= 0) continue;
        const Playback& playback = runtime.current;
        if (!state.loop && playback.seconds + kEpsilon < state.length) return true;

        // A copy is moved ahead as Advance would move it, so the same exit-time test can be used.
        // At animator speed 2 and state speed 1, half a second takes clip time from 0.6 to 1.6.
        Playback ahead = playback;
        ahead.previous = playback.seconds;
        ahead.seconds = playback.seconds + seconds * stateRate;
        std::vector<double> hits;
        for (const AnimationEvent& event : state.events) {
            Occurrences(event.normalizedTime, state.length, state.loop, ahead.previous,
                        ahead.seconds, playback.entered, hits);
        }
        for (const StateEvent& event : stateEvents_) {
            if (event.layer == static_cast<int>(layer) && event.state == state.name) {
                Occurrences(event.normalizedTime, state.length, state.loop, ahead.previous,
                            ahead.seconds, playback.entered, hits);
            }
        }
        // Only whether something was hit matters, so the times from different events are neither
        // sorted nor told apart.
        if (!hits.empty()) return true;

        auto ready = [&](const AnimatorTransition& transition) {
            return ConditionsHold(transition) && ExitTimeReached(transition, state, ahead);
        };
        for (const auto& transition : controller_->layers[layer].anyStateTransitions) {
            if (transition.destination != state.name && ready(transition)) return true;
        }
        if (std::any_of(state.transitions.begin(), state.transitions.end(), ready)) return true;
    }
    return false;
}

}  // namespace engine
