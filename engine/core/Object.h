#pragma once

#include <cstddef>
#include <memory>
#include <new>

#include "engine/core/BlockPool.h"

namespace engine {

// Liveness record shared between an object and the handles that point at it. It outlives the
// object, so a handle kept anywhere (a static singleton, a hook subscriber) reads as gone
// once the object is destroyed.
struct ObjectLife {
    bool alive = true;
};

// Base of everything the engine owns and hands out handles to (game objects, components).
// Objects and their life records live in the block pool: scenes make and drop them by the
// thousand.
class Object {
public:
    Object() : life_(std::allocate_shared<ObjectLife>(BlockAllocator<ObjectLife>())) {}
    virtual ~Object() { life_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept {
        BlockPool::Free(block, size);
    }
    // An over-aligned kind takes the heap's aligned blocks.
    static void* operator new(std::size_t size, std::align_val_t alignment) {
        return ::operator new(size, alignment);
    }
    static void operator delete(void* block, std::align_val_t alignment) noexcept {
        ::operator delete(block, alignment);
    }

    const std::shared_ptr<ObjectLife>& Life() const { return life_; }

private:
    std::shared_ptr<ObjectLife> life_;
};

// A non-owning reference that turns null when its object is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object_(object) {
        if (object != nullptr) {
            life_ = object->Life();
            lifeRecord_ = object->Life().get();
        }
    }
    template <class U>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

    // Main thread only: a record that has not expired is still there to read, so no lock
    // (an atomic exchange on every check) is needed.
    T* Get() const { return !life_.expired() && lifeRecord_->alive ? object_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    // Identity comparison; two handles to one destroyed object still compare equal.
    friend bool operator==(const Handle& a, const Handle& b) { return a.object_ == b.object_; }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

private:
    T* object_ = nullptr;
    std::weak_ptr<ObjectLife> life_;
    const ObjectLife* lifeRecord_ = nullptr;
};

}  // namespace engine
