#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FrameClock.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneLoader.h"
#include "engine/input/InputState.h"
#include "engine/platform/Device.h"

namespace engine {

// The headless engine: owns the scenes, the clock, the routines, the main-thread queue, the
// input and device state, and the frame systems. One engine runs at a time (Engine::Current);
// making one runs the installed resets of process-wide state (see Statics).
//
// One frame (Step) runs, in this order:
//   1. work posted to the main-thread queue;
//   2. the clock advances (scaled and unscaled time, the frame count) and the injected input
//      of this frame becomes current; then the Input systems run (interface touch routing,
//      so a click's listeners run before this frame's FixedUpdate and Update);
//   3. each fixed step the frame holds: FixedUpdate callbacks, routines waiting for a fixed
//      step, then the FixedStep systems (none when the time scale is 0);
//   4. Start of every component enabled since the last frame;
//   5. Update of every started, active and enabled component, in the order they were enabled
//      (FixedUpdate and LateUpdate go in that order too; only components whose class declares
//      a callback are called for it, see ComponentClass);
//   6. routines whose wait has come (next frame, scaled or unscaled seconds, a condition,
//      a child routine that finished);
//   7. the Animation systems (animators, tweens, timelines);
//   8. LateUpdate callbacks, then the Late systems;
//   9. end of frame: objects and components marked for destruction are destroyed
//      (OnDisable, OnDestroy), then due scene loads replace the loaded scenes.
// Objects made during a scene build or a template instantiation get Awake and OnEnable only
// once the whole tree exists; those made at other times get them at once.
class Engine {
public:
    static constexpr double kFrameTime = 1.0 / 60.0;

    explicit Engine(SceneCatalogue catalogue = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Running() { return current_ != nullptr; }

    FrameClock& Clock() { return clock_; }
    RoutineScheduler& Routines() { return routines_; }
    MainThreadQueue& MainThread() { return mainThread_; }
    SceneLoader& Scenes() { return scenes_; }
    InputState& Input() { return input_; }
    Device& DeviceInfo() { return device_; }

    // The system of type T, made on first use. Systems tick in the order they were made.
    template <class T>
    T& System();

    // Loads the first scene now.
    bool Boot(std::string_view firstScene);
    void Step(double unscaledDelta = kFrameTime);
    // Nothing will change on its own within `seconds`: no routine or system due, no load running.
    bool IdleFor(double seconds) const;

    // Every component of type T on objects of the loaded scenes.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    GameObject* FindGameObject(std::string_view name) const;

    // A scope in which activation callbacks wait until the outermost scope closes.
    class BuildScope {
    public:
        explicit BuildScope(Engine& engine);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Engine& engine_;
    };

private:
    friend class GameObject;
    friend class Component;
    friend class SceneLoader;
    friend class Transform;

    void OnAttached(Component& component);
    void OnHierarchyActivated(GameObject& object);
    void OnHierarchyDeactivated(GameObject& object);
    void Activate(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);
    void RequestDestroy(GameObject& object);
    void RequestDestroy(Component& component);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void Teardown(GameObject& object);
    // Clears the running walks' places of the object and of everything under it.
    void ForgetWalked(const GameObject& dying);
    void ForgetStart(const Component& dying);
    void FlushDestroys();
    void RunStarts();
    void RunSystems(FramePhase phase);
    void Compact();
    std::vector<Component*>& Listed(FrameCallback callback) {
        return callbacks_[static_cast<std::size_t>(callback)].members;
    }

    // Lists for the activation walks, one set per nesting level (a callback may activate or
    // deactivate more), kept so that a steady frame allocates nothing. They hold raw pointers,
    // which cost no reference count per object walked: an object destroyed at once while walks
    // run leaves null in their place (ForgetWalked).
    struct Walk {
        std::vector<GameObject*> stack;
        std::vector<GameObject*> order;
    };
    class WalkScope {
    public:
        explicit WalkScope(Engine& engine);
        ~WalkScope() { --engine_.walkDepth_; }
        WalkScope(const WalkScope&) = delete;
        WalkScope& operator=(const WalkScope&) = delete;
        Walk& walk;

    private:
        Engine& engine_;
    };

    static Engine* current_;

    FrameClock clock_;
    RoutineScheduler routines_{clock_};
    MainThreadQueue mainThread_;
    InputState input_;
    Device device_;
    // A small number per system type, given at its first use in the process: the index of
    // the type's slot in systemsByType_, so finding a system is a load, not a hash of its name.
    static std::size_t NextSystemKey();
    template <class T>
    static std::size_t SystemKeyOf() {
        static const std::size_t key = NextSystemKey();
        return key;
    }

    // Takes a new system and lists it for the phases it ticks in.
    void Adopt(std::unique_ptr<FrameSystem> system);

    std::vector<std::unique_ptr<FrameSystem>> systems_;
    // Per phase, the systems that tick in it, in the order they were made.
    std::array<std::vector<FrameSystem*>, kFramePhaseCount> ticking_;
    std::vector<FrameSystem*> systemsByType_;
    // Per frame callback, the enabled components whose class declares it, in the order they
    // were enabled; a disable empties a slot, and the end of the frame closes the gaps.
    struct CallbackList {
        std::vector<Component*> members;
        std::size_t holes = 0;
    };
    std::array<CallbackList, kFrameCallbackCount> callbacks_;
    std::vector<std::unique_ptr<Walk>> walks_;
    std::size_t walkDepth_ = 0;
    // Raw, so that an enable costs no reference count: a component destroyed while listed
    // leaves null in its places (ForgetStart).
    std::vector<Component*> pendingStart_;
    std::vector<Handle<GameObject>> pendingObjectDestroys_;
    std::vector<Handle<Component>> pendingComponentDestroys_;
    std::vector<Handle<GameObject>> deferredActivation_;
    int buildDepth_ = 0;
    // Counts the walks that took objects out of the hierarchy's activity: while it stays, an
    // object seen active in the hierarchy still is, without a walk up to the root.
    std::uint64_t deactivations_ = 0;
    SceneLoader scenes_;
};

template <class T>
T& Engine::System() {
    const std::size_t key = SystemKeyOf<T>();
    if (key < systemsByType_.size() && systemsByType_[key] != nullptr) {
        return static_cast<T&>(*systemsByType_[key]);
    }
    auto system = std::make_unique<T>();
    T& ref = *system;
    if (key >= systemsByType_.size()) systemsByType_.resize(key + 1);
    systemsByType_[key] = system.get();
    Adopt(std::move(system));
    return ref;
}

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
    for (Scene* scene : scenes_.LoadedScenes()) {
        for (const auto& root : scene->rootObjects()) {
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (Scene* scene : scenes_.LoadedScenes()) {
        for (const auto& root : scene->rootObjects()) {
            auto some = root->GetComponentsInChildren<T>(includeInactive);
            found.insert(found.end(), some.begin(), some.end());
        }
    }
    return found;
}

}  // namespace engine
