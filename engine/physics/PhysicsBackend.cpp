/*
 * Loads the physics module once and keeps its factory function, or the reason it could not be had,
 * in a function-local static.
 */
#include "engine/physics/PhysicsBackend.h"

#include "engine/core/SharedLibrary.h"

namespace engine {

namespace {

struct Loaded {
    PhysicsBackend::Factory factory = nullptr;
    std::string error;
};

Loaded LoadNow() {
    Loaded loaded;
    // Kept loaded for the rest of the process.
    void* handle = SharedLibrary::Open(STORY_PHYSICS_MODULE, loaded.error);
    if (handle != nullptr) {
        SharedLibrary::Bind(handle, STORY_PHYSICS_MODULE, PhysicsBackend::kFactoryName,
                            loaded.factory, loaded.error);
    }
    return loaded;
}

}  // namespace

PhysicsBackend::Factory PhysicsBackend::Load(std::string& error) {
    static const Loaded loaded = LoadNow();
    // Assigned on success too, so whatever the caller's string held before is replaced.
    error = loaded.error;
    return loaded.factory;
}

}  // namespace engine
