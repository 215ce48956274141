#pragma once

#include <curl/curl.h>

#include <string>

namespace engine {

// libcurl, loaded when the first HTTP client is made rather than when the program starts: the
// library and the thirty others it brings would cost every start their loading and relocation,
// and most runs fetch nothing. The functions the worker calls, by their libcurl names.
struct CurlLibrary {
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_poll) multi_poll = nullptr;
    decltype(&curl_multi_wakeup) multi_wakeup = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_multi_strerror) multi_strerror = nullptr;

    // The library, loaded and initialised at the first call (thread-safe); null, with
    // `error` saying why, when it cannot be, at that call and every later one.
    static const CurlLibrary* Load(std::string& error);
};

}  // namespace engine
