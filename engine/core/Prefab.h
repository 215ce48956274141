#pragma once

#include <functional>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

// A template of an object tree. The engine has no object cloning, so a template is the function
// that builds the tree; instantiating runs it inside a build scope, so the new objects wake only
// once the whole tree exists.
class Prefab {
public:
    using Builder = std::function<GameObject*(Transform* parent)>;

    Prefab() = default;
    explicit Prefab(Builder builder) : builder_(std::move(builder)) {}

    explicit operator bool() const { return static_cast<bool>(builder_); }

    // A new copy under `parent` (a scene root when null). An inactive copy wakes (Awake,
    // OnEnable) when it is first activated, like a copy of an inactive template.
    GameObject* Instantiate(Transform* parent, bool active = true) const {
        if (!builder_) return nullptr;
        Engine::BuildScope scope(Engine::Current());
        GameObject* root = builder_(parent);
        if (root != nullptr && !active) root->SetActive(false);
        return root;
    }

    // A new copy placed at a world position and rotation, under `parent` (a scene root when null).
    GameObject* Instantiate(Vector3 position, Quaternion rotation, Transform* parent = nullptr) const {
        GameObject* root = Instantiate(parent);
        if (root != nullptr) {
            root->transform().SetPosition(position);
            root->transform().SetRotation(rotation);
        }
        return root;
    }

private:
    Builder builder_;
};

}  // namespace engine
