#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/core/FrameCallback.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

class ComponentClass;
class GameObject;
class Transform;

// A behaviour attached to a game object. The engine calls the lifecycle callbacks in the order
// documented in Engine.h; a subclass overrides the ones it needs.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy, and through its creation callback.
    bool isActiveAndEnabled() const { return live_; }
    // True from the moment Destroy was requested on this component or its object.
    bool IsDestroying() const;

    template <class T>
    T* GetComponent() const;

    // Runs the routine up to its first wait. It stops when this object is deactivated or
    // destroyed, or by StopCoroutine.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

protected:
    Component() = default;

    // Once, when the object first becomes active (for a loaded scene or an instantiated
    // template: after the whole tree exists).
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before the first Update.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    // When destroyed, if Awake ran.
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Engine;
    friend class RoutineScheduler;
    template <class T>
    friend const ComponentClass* ComponentClassOf();

    // Which frame callbacks T declares (itself or through a class between it and Component).
    // Asked from here, where the defaults are accessible: a name that resolves to a default
    // is not declared below; one that cannot be named from here (a private or protected
    // override) or names an overload set is.
    template <class T>
    static auto DeclaresUpdate(int)
        -> std::bool_constant<!std::is_same_v<decltype(&T::Update), void (Component::*)()>>;
    template <class T>
    static std::true_type DeclaresUpdate(...);
    template <class T>
    static auto DeclaresLateUpdate(int)
        -> std::bool_constant<!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>>;
    template <class T>
    static std::true_type DeclaresLateUpdate(...);
    template <class T>
    static auto DeclaresFixedUpdate(int)
        -> std::bool_constant<!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>>;
    template <class T>
    static std::true_type DeclaresFixedUpdate(...);
    template <class T>
    static constexpr FrameCallbacks DeclaredFrameCallbacks() {
        return (decltype(DeclaresUpdate<T>(0))::value ? Bit(FrameCallback::Update) : 0u) |
               (decltype(DeclaresLateUpdate<T>(0))::value ? Bit(FrameCallback::LateUpdate) : 0u) |
               (decltype(DeclaresFixedUpdate<T>(0))::value ? Bit(FrameCallback::FixedUpdate) : 0u);
    }
    template <class T>
    friend T* ComponentAs(Component& component);

    GameObject* gameObject_ = nullptr;
    const ComponentClass* class_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;
    bool destroyRequested_ = false;
    // Once it has owned a routine: the teardown of a component that never did skips the search.
    bool ownedRoutines_ = false;
    // While the engine lists it for Start: only then does its destruction search the list.
    bool startListed_ = false;
    // Where this component sits in each of the engine's callback lists it is on.
    std::size_t slots_[kFrameCallbackCount] = {};
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine
