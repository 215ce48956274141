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
class Scene;
class Transform;

// A named node of a scene: an active flag, a tag, a layer, a transform and components.
// A game object owns its children and its components; a scene owns its root objects.
class GameObject : public Object {
public:
    enum class TransformKind { Plain, Rect };

    // Makes an object under `parent`, or as a root of the scene being built (else the active
    // scene). A Rect object carries a RectTransform for the interface.
    static GameObject* Create(std::string name, Transform* parent = nullptr,
                              TransformKind kind = TransformKind::Plain);
    // Destroys the object (with its children and components) at the end of the frame.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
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
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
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

    GameObject(std::string name, TransformKind kind);
    Component* Attach(std::unique_ptr<Component> component);

    template <class T, class Visit>
    bool VisitComponents(bool includeInactive, Visit&& visit) const;

    // The transform is components_[0]; it lives as long as the object.
    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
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
    Attach(std::move(component));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    }
    return found;
}

template <class T, class Visit>
bool GameObject::VisitComponents(bool includeInactive, Visit&& visit) const {
    if (!includeInactive && !activeInHierarchy()) return false;
    for (const auto& component : components_) {
        if (auto* typed = dynamic_cast<T*>(component.get()); typed && visit(typed)) return true;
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

#include "engine/core/Transform.h"
