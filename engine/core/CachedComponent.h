#pragma once

#include <cstdint>
#include <limits>

#include "engine/core/GameObject.h"

namespace engine {

// Counts the objects of a component class made and destroyed anywhere: a member of that class,
// so CachedComponent knows when a lookup it keeps may have changed.
template <class T>
class InstanceGeneration {
public:
    InstanceGeneration() { ++current_; }
    InstanceGeneration(const InstanceGeneration&) { ++current_; }
    InstanceGeneration& operator=(const InstanceGeneration&) = default;
    ~InstanceGeneration() { ++current_; }

    static std::uint64_t Current() { return current_; }

private:
    static inline std::uint64_t current_ = 0;
};

// GameObject::GetComponent<T> of one object, looked up again only once a T has been made or
// destroyed since: a lookup asked on every layout read costs a compare instead of a walk of the
// object's components. T holds an InstanceGeneration<T>.
template <class T>
class CachedComponent {
public:
    T* Get(const GameObject& object) const {
        const std::uint64_t now = InstanceGeneration<T>::Current();
        if (generation_ != now) {
            found_ = object.GetComponent<T>();
            generation_ = now;
        }
        return found_;
    }

private:
    mutable T* found_ = nullptr;
    mutable std::uint64_t generation_ = std::numeric_limits<std::uint64_t>::max();
};

}  // namespace engine
