/*
 * Opens libcurl at run time and fills a table of function pointers from it. The outcome, good or
 * bad, is built once in a function-local static, and Load then hands out either a pointer into it
 * or a copy of its error text.
 */
#include "engine/net/CurlLibrary.h"

#include "engine/core/SharedLibrary.h"

namespace engine {

namespace {

// The run-time name of libcurl's ABI (unchanged since its version 7.16).
constexpr const char* kLibraryName = "libcurl.so.4";

// An empty error is what marks the table as usable; with a text in it, some slots may still be
// null.
struct Loaded {
    CurlLibrary library;
    std::string error;
};

Loaded LoadNow() {
    Loaded loaded;
    // Kept loaded for the rest of the process: transfers may still be winding down at exit.
    void* handle = SharedLibrary::Open(kLibraryName, loaded.error);
    if (handle == nullptr) return loaded;
    CurlLibrary& lib = loaded.library;
    // Generic because each slot has its own function pointer type. The lookups share one error
    // string, so a single test after the last of them covers them all.
    const auto bind = [&](auto& slot, const char* name) {
        SharedLibrary::Bind(handle, kLibraryName, name, slot, loaded.error);
    };
    decltype(&curl_global_init) globalInit = nullptr;
    bind(globalInit, "curl_global_init");
    bind(lib.easy_init, "curl_easy_init");
    bind(lib.easy_cleanup, "curl_easy_cleanup");
    bind(lib.easy_setopt, "curl_easy_setopt");
    bind(lib.easy_getinfo, "curl_easy_getinfo");
    bind(lib.easy_strerror, "curl_easy_strerror");
    bind(lib.multi_init, "curl_multi_init");
    bind(lib.multi_cleanup, "curl_multi_cleanup");
    bind(lib.multi_add_handle, "curl_multi_add_handle");
    bind(lib.multi_remove_handle, "curl_multi_remove_handle");
    bind(lib.multi_perform, "curl_multi_perform");
    bind(lib.multi_poll, "curl_multi_poll");
    bind(lib.multi_wakeup, "curl_multi_wakeup");
    bind(lib.multi_info_read, "curl_multi_info_read");
    bind(lib.multi_strerror, "curl_multi_strerror");
    // The error test comes first so that globalInit is not called through a null pointer after a
    // failed lookup.
    if (loaded.error.empty() && globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        loaded.error = std::string(kLibraryName) + " did not initialise";
    }
    return loaded;
}

}  // namespace

const CurlLibrary* CurlLibrary::Load(std::string& error) {
    static const Loaded loaded = LoadNow();
    if (!loaded.error.empty()) {
        error = loaded.error;
        return nullptr;
    }
    // The table belongs to the static, so callers must not free it. On this path `error` is left
    // as the caller passed it.
    return &loaded.library;
}

}  // namespace engine
