/*
 * Opens libraries through dlopen and looks up their symbols through dlsym, turning a failed open
 * into a message.
 */
#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

void* SharedLibrary::Open(const char* name, std::string& error) {
    void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        // dlerror forgets its message once read, so it is called a single time.
        const char* why = dlerror();
        error = std::string("cannot load ") + name + ": " + (why ? why : "unknown");
    }
    return handle;
}

void* SharedLibrary::Find(void* handle, const char* symbol) {
    return dlsym(handle, symbol);
}

}  // namespace engine
