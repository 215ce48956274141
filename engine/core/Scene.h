#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/BlockPool.h"

namespace engine {

class GameObject;

// A loaded scene: a name and the root objects it owns.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    const OwnedList<GameObject>& rootObjects() const { return roots_; }

private:
    friend class GameObject;
    friend class Engine;
    friend class SceneLoader;
    friend class Transform;

    std::string name_;
    OwnedList<GameObject> roots_;
};

}  // namespace engine
