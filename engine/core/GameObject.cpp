/*
 * Links game objects into an owned tree and keeps that tree consistent when objects are created,
 * switched on or off, or moved to the persistent scene. Ownership sits in one list, the parent's
 * children or the scene's roots, while parent, scene and transform are raw back pointers that must
 * be kept in step with it. Activation callbacks and destruction are handed to the running engine.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject::GameObject(std::string objectName, std::unique_ptr<Transform> transform,
                       const ComponentClass* transformClass)
    : name(std::move(objectName)) {
    // Most objects get a few components: one allocation instead of a growth at each.
    components_.reserve(4);
    // The transform does not go through Attach, so its back pointer and class are set here. It is
    // pushed before any other component, which keeps it at index 0.
    transform->gameObject_ = this;
    transform->class_ = transformClass;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

// Popping from the back fixes the order explicitly instead of leaving it to the container's
// teardown.
GameObject::~GameObject() {
    // Children first, then components in reverse order of adding (the transform last).
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent,
                               std::unique_ptr<Transform> transform,
                               const ComponentClass* transformClass) {
    Engine& engine = Engine::Current();
    std::unique_ptr<GameObject> object(
        new GameObject(std::move(name), std::move(transform), transformClass));
    // Taken before the move below, which leaves the local owner empty.
    GameObject* raw = object.get();
    if (parent != nullptr) {
        GameObject& owner = parent->gameObject();
        raw->parent_ = &owner;
        raw->scene_ = owner.scene_;
        owner.children_.push_back(std::move(object));
    } else {
        Scene& scene = engine.Scenes().Target();
        raw->scene_ = &scene;
        scene.roots_.push_back(std::move(object));
    }
    // Runs last, so that the transform finds its parent, scene and owning list already set.
    raw->transform_->OnTransformParentChanged();
    return raw;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* object = this; object != nullptr; object = object->parent_) {
        if (!object->activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Under an inactive ancestor only the flag changes, since the object's state in the hierarchy
    // stays inactive either way. The flag is set before the engine is called, so callbacks read
    // the new value.
    const bool parentActive = parent_ == nullptr || parent_->activeInHierarchy();
    activeSelf_ = active;
    if (!parentActive) return;
    if (active)
        Engine::Current().OnHierarchyActivated(*this);
    else
        Engine::Current().OnHierarchyDeactivated(*this);
}

Component* GameObject::Attach(std::unique_ptr<Component> component,
                              const ComponentClass* componentClass) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    raw->class_ = componentClass;
    components_.push_back(std::move(component));
    // Outside a build scope this can run Awake and OnEnable at once, so the component must already
    // be linked and listed.
    Engine::Current().OnAttached(*raw);
    return raw;
}

void GameObject::Destroy(GameObject* object) {
    if (object != nullptr) Engine::Current().RequestDestroy(*object);
}

void GameObject::Destroy(Component* component) {
    if (component != nullptr) Engine::Current().RequestDestroy(*component);
}

void GameObject::DestroyImmediate(GameObject* object) {
    if (object != nullptr) Engine::Current().DestroyNow(*object);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (object == nullptr) return;
    // Only roots are in a scene's list, so passing a child moves its whole tree.
    GameObject* root = object;
    while (root->parent_ != nullptr) root = root->parent_;
    Scene& persistent = Engine::Current().Scenes().Persistent();
    Scene* from = root->scene_;
    if (from == &persistent || from == nullptr) return;
    auto it = std::find_if(from->roots_.begin(), from->roots_.end(),
                           [root](const auto& r) { return r.get() == root; });
    if (it == from->roots_.end()) return;
    // Leaves an empty slot that the erase then removes. The iterator stays valid because the check
    // above ensured that the two lists differ.
    persistent.roots_.push_back(std::move(*it));
    from->roots_.erase(it);
    // Every object of the tree now belongs to the persistent scene.
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* current = stack.back();
        stack.pop_back();
        current->scene_ = &persistent;
        for (const auto& child : current->children_) stack.push_back(child.get());
    }
}

}  // namespace engine
