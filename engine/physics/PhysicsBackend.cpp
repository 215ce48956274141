#include "engine/physics/PhysicsBackend.h"

#include <dlfcn.h>

#include <cstring>

namespace engine {

namespace {

struct Loaded {
    PhysicsBackend::Factory factory = nullptr;
    std::string error;
};

Loaded LoadNow() {
    Loaded loaded;
    // Kept loaded for the rest of the process.
    void* handle = dlopen(STORY_PHYSICS_MODULE, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* why = dlerror();
        loaded.error =
            std::string("cannot load ") + STORY_PHYSICS_MODULE + ": " + (why ? why : "unknown");
        return loaded;
    }
    void* symbol = dlsym(handle, PhysicsBackend::kFactoryName);
    if (symbol == nullptr) {
        loaded.error = std::string(STORY_PHYSICS_MODULE) + " has no " + PhysicsBackend::kFactoryName;
        return loaded;
    }
    static_assert(sizeof loaded.factory == sizeof symbol);
    std::memcpy(&loaded.factory, &symbol, sizeof symbol);
    return loaded;
}

}  // namespace

PhysicsBackend::Factory PhysicsBackend::Load(std::string& error) {
    static const Loaded loaded = LoadNow();
    error = loaded.error;
    return loaded.factory;
}

}  // namespace engine
