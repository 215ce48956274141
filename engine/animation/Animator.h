#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimatorCall.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/AnimatorUpdateMode.h"
#include "engine/core/Component.h"
#include "engine/core/Hook.h"

namespace engine {

class FrameClock;

// Runs an AnimatorController on its object: one current state per layer, parameters that drive
// the transitions, and events at normalised times of a state. The AnimatorSystem advances it
// after Update; nothing advances and no event fires while the object is inactive, the animator
// is disabled, or its clock stands still (a Normal animator at time scale 0).
//
// Play, CrossFade and the parameter setters act at once (GetCurrentAnimatorStateInfo reflects
// a Play straight away) and are all recorded in Calls(). An event fires once each time its
// state passes its time, in time order; events at the time a state is entered fire on the
// first advance. Leaving the active hierarchy or disabling the animator rewinds it to the
// default states and parameter values, unless keepStateOnDisable is set.
class Animator : public Component {
public:
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    // Playback rate of every layer; below 0 counts as 0.
    float speed = 1;
    bool keepStateOnDisable = false;

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const {
        return controller_;
    }
    // Starts every layer in its default state with the parameters' defaults. A controller that
    // does not validate is refused with an error in the log; the animator then has none.
    void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);

    // Jumps to the state at `normalizedTime` (clamped at 0); an unknown state or layer is
    // reported in the log and changes nothing.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);
    // Blends into the state over `duration` seconds of the animator's clock; the current state
    // stays current (and keeps firing its events) until the blend completes.
    void CrossFade(std::string_view stateName, float duration, int layer = 0);

    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;
    void SetTrigger(std::string_view parameter);
    void ResetTrigger(std::string_view parameter);
    void SetFloat(std::string_view parameter, float value);
    float GetFloat(std::string_view parameter) const;
    void SetInteger(std::string_view parameter, int value);
    int GetInteger(std::string_view parameter) const;

    int layerCount() const { return static_cast<int>(layers_.size()); }
    bool HasState(int layer, std::string_view stateName) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state being blended into; empty outside a blend.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // Binds an authored event's function name. Components of this object that implement
    // AnimationEventReceiver get every authored event as well. A handler with an owner is
    // dropped once the owner is destroyed.
    HookId BindEvent(const std::string& functionName,
                     std::function<void(const AnimationEvent&)> handler,
                     const Object* owner = nullptr);
    HookId BindEvent(const std::string& functionName, std::function<void()> handler,
                     const Object* owner = nullptr);
    void UnbindEvent(std::string_view functionName);

    // An event made in code: runs `handler` whenever `stateName` on `layer` passes
    // `normalizedTime` (1 = the clip's end).
    void AddStateEvent(std::string stateName, float normalizedTime, std::function<void()> handler,
                       int layer = 0, const Object* owner = nullptr);
    void ClearStateEvents() { stateEvents_.clear(); }

    const std::vector<AnimatorCall>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

    // Something will happen on its own within `seconds`: a blend, a non-looping state short
    // of its end, a transition that is ready, an event or exit time coming up.
    bool HasWorkWithin(double seconds, const FrameClock& clock) const;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    friend class AnimatorSystem;

    struct Playback {
        int state = -1;
        double seconds = 0;   // clip time, counting on past the end
        bool entered = true;  // not advanced since it was entered: events at its start are due
        double previous = 0;  // clip time before the last advance
    };
    struct LayerRuntime {
        Playback current;
        std::optional<Playback> next;
        double fadeDuration = 0;
        double fadeElapsed = 0;
        std::uint64_t serial = 0;  // bumped whenever the layer's state changes
    };
    struct StateEvent {
        int layer;
        std::string state;
        double normalizedTime;
        std::function<void()> handler;
        std::weak_ptr<ObjectLife> owner;
        bool bound;
    };

    // How a layer's advance ended: as planned, or cut short by an event handler that changed
    // the layer's state, or the animator itself (destroyed, disabled, rewound).
    enum class Outcome { Done, LayerChanged, AnimatorChanged };

    void Tick(const FrameClock& clock);
    Outcome TickLayer(std::size_t layer, double delta);
    Outcome Advance(std::size_t layer, Playback& playback, double delta);
    void TakeTransitions(std::size_t layer);
    bool ConditionsHold(const AnimatorTransition& transition) const;
    bool ExitTimeReached(const AnimatorTransition& transition, const AnimatorState& state,
                         const Playback& playback) const;
    void Rewind();
    void Record(AnimatorCall::Kind kind, std::string_view name, int layer, float value);
    const AnimatorState& StateOf(std::size_t layer, const Playback& playback) const;
    AnimatorStateInfo InfoOf(std::size_t layer, const Playback& playback) const;
    bool ValidLayer(int layer, std::string_view caller) const;
    int Parameter(std::string_view name, std::initializer_list<AnimatorParameterType> accepted,
                  std::string_view caller) const;
    void DispatchAuthored(const AnimationEvent& event, const AnimatorState& state);
    std::string Where() const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<LayerRuntime> layers_;
    std::vector<double> parameterValues_;
    std::uint64_t generation_ = 0;  // bumped by every rewind
    std::unordered_map<std::string, Hook<const AnimationEvent&>> bindings_;
    std::vector<StateEvent> stateEvents_;
    std::set<std::string, std::less<>> unreceivedWarned_;
    std::vector<AnimatorCall> calls_;
};

}  // namespace engine
