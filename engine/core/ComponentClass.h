#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/core/FrameCallback.h"

namespace engine {

class Component;

// What the engine knows about one concrete component class, so that finding a component by
// type costs a few loads instead of a dynamic_cast (which compares type names). Every type a
// lookup asks for gets a small number once (KeyOf); a class records, per number, whether its
// objects are one and where that part sits in the object. The first lookup of a pair pays one
// dynamic_cast; every later one reads the record. The record also says which frame callbacks
// the class declares, so the engine lists it only for those. Classes are never forgotten: these
// are facts about types, not game state. Main thread only, like the rest of the scene graph.
//
// Components use no virtual inheritance, so a part sits at the same offset in every object of
// one class.
class ComponentClass {
public:
    bool Declares(FrameCallback callback) const { return (callbacks_ & Bit(callback)) != 0; }

    // The component as a T, or null when its class is not one.
    template <class T>
    T* Cast(Component& component) const;

private:
    struct Answer {
        bool known = false;
        bool is = false;
        std::ptrdiff_t offset = 0;
    };

    static std::size_t NextKey();
    template <class T>
    static std::size_t KeyOf() {
        static const std::size_t key = NextKey();
        return key;
    }
    template <class T>
    void Learn(Component& component, std::size_t key) const;

    template <class T>
    friend const ComponentClass* ComponentClassOf();

    explicit ComponentClass(FrameCallbacks callbacks) : callbacks_(callbacks) {}

    FrameCallbacks callbacks_;
    mutable std::vector<Answer> answers_;
};

}  // namespace engine

#include "engine/core/Component.h"

namespace engine {

template <class T>
const ComponentClass* ComponentClassOf() {
    static_assert(std::is_base_of_v<Component, T>);
    static const ComponentClass record(Component::DeclaredFrameCallbacks<T>());
    return &record;
}

template <class T>
void ComponentClass::Learn(Component& component, std::size_t key) const {
    if (key >= answers_.size()) answers_.resize(key + 1);
    Answer& answer = answers_[key];
    answer.known = true;
    if (T* typed = dynamic_cast<T*>(&component)) {
        answer.is = true;
        answer.offset = reinterpret_cast<char*>(typed) - reinterpret_cast<char*>(&component);
    }
}

template <class T>
T* ComponentAs(Component& component) {
    return component.class_->Cast<T>(component);
}

template <class T>
T* ComponentClass::Cast(Component& component) const {
    const std::size_t key = KeyOf<std::remove_const_t<T>>();
    if (key >= answers_.size() || !answers_[key].known) Learn<T>(component, key);
    const Answer& answer = answers_[key];
    if (!answer.is) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>) {
        return static_cast<T*>(&component);
    } else {
        // An interface beside Component (a receiver of animation events): the part's offset.
        return reinterpret_cast<T*>(reinterpret_cast<char*>(&component) + answer.offset);
    }
}

}  // namespace engine
