#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class ComponentClass;
class Scene;
class Transform;

// The component as a T, or null when it is none; a dynamic_cast without its cost (ComponentClass).
template <class T>
T* ComponentAs(Component& component);
// The record of the component class T (ComponentClass), made at its first use.
template <class T>
const ComponentClass* ComponentClassOf();

// A named node of a scene: an active flag, a tag, a layer, a transform and components.
// A game object owns its children and its components; a scene owns its root objects.
class GameObject : public Object {
public:
    // Makes an object under `parent`, or as a root of the scene being built (else the active
    // scene), with a transform of that kind (an interface object: Create<RectTransform>).
    template <class TransformType = Transform>
    static GameObject* Create(std::string name, Transform* parent = nullptr) {
        return Create(std::move(name), parent, std::make_unique<TransformType>(),
                      ComponentClassOf<TransformType>());
    }
    // Destroys the object (with its children and components) at the end of the frame.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Destroys the object once `delay` seconds of scaled game time have passed (DestroyTimers).
    static void Destroy(GameObject* object, float delay);
    static void DestroyImmediate(GameObject* object);
    // Moves a root object into the scene that survives scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool IsDestroying() const { return destroyRequested_; }

    Transform& transform() const { return *transform_; }
    Scene* scene() const { return scene_; }
    GameObject* parent() const { return parent_; }
    const OwnedList<GameObject>& children() const { return children_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Into a buffer the caller keeps, so a frame that asks again allocates nothing.
    template <class T>
    void GetComponents(std::vector<T*>& found) const;
    // The first component of type T on this object that `test` accepts.
    template <class T, class Test>
    T* FindComponent(Test&& test) const;
    // Searches this object, then its descendants depth-first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

private:
    friend class Engine;
    friend class Transform;
    friend class Scene;

    GameObject(std::string name, std::unique_ptr<Transform> transform,
               const ComponentClass* transformClass);
    static GameObject* Create(std::string name, Transform* parent,
                              std::unique_ptr<Transform> transform,
                              const ComponentClass* transformClass);
    Component* Attach(std::unique_ptr<Component> component, const ComponentClass* componentClass);

    template <class T, class Visit>
    bool VisitComponents(bool includeInactive, Visit&& visit) const;

    // The transform is components_[0]; it lives as long as the object.
    OwnedList<Component> components_;
    Transform* transform_ = nullptr;
    OwnedList<GameObject> children_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component), ComponentClassOf<T>());
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (T* typed = ComponentAs<T>(*component)) return typed;
    }
    return nullptr;
}

template <class T, class Test>
T* GameObject::FindComponent(Test&& test) const {
    for (const auto& component : components_) {
        if (T* typed = ComponentAs<T>(*component); typed != nullptr && test(typed)) return typed;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& found) const {
    found.clear();
    for (const auto& component : components_) {
        if (T* typed = ComponentAs<T>(*component)) found.push_back(typed);
    }
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    GetComponents(found);
    return found;
}

template <class T, class Visit>
bool GameObject::VisitComponents(bool includeInactive, Visit&& visit) const {
    if (!includeInactive && !activeInHierarchy()) return false;
    for (const auto& component : components_) {
        if (T* typed = ComponentAs<T>(*component); typed != nullptr && visit(typed)) return true;
    }
    for (const auto& child : children_) {
        if (child->template VisitComponents<T>(includeInactive, visit)) return true;
    }
    return false;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitComponents<T>(includeInactive, [&](T* typed) {
        found = typed;
        return true;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitComponents<T>(includeInactive, [&](T* typed) {
        found.push_back(typed);
        return false;
    });
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object != nullptr; object = object->parent_) {
        if (T* typed = object->GetComponent<T>()) return typed;
    }
    return nullptr;
}

}  // namespace engine

#include "engine/core/ComponentClass.h"
#include "engine/core/Transform.h"
