#pragma once

#include <cstring>
#include <string>

namespace engine {

// A shared library opened at run time and kept for the rest of the process: what the engine
// loads only when first needed (libcurl, the physics module).
class SharedLibrary {
public:
    // Opens `name` with every symbol resolved now; null, with `error` saying why, when it
    // cannot be.
    static void* Open(const char* name, std::string& error);

    // Stores the symbol `symbol` of the library `name` (opened as `handle`) in the function
    // pointer `slot`. When it is missing, `slot` is left alone and, unless `error` already says
    // why, `error` names it.
    template <class Slot>
    static void Bind(void* handle, const char* name, const char* symbol, Slot& slot,
                     std::string& error) {
        void* found = Find(handle, symbol);
        if (found == nullptr) {
            if (error.empty()) error = std::string(name) + " has no " + symbol;
            return;
        }
        static_assert(sizeof slot == sizeof found);
        std::memcpy(&slot, &found, sizeof slot);
    }

private:
    static void* Find(void* handle, const char* symbol);
};

}  // namespace engine
