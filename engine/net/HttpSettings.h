#pragma once

#include <chrono>
#include <cstddef>

namespace engine {

// Limits applied to every request an HttpClient starts. TLS peer and host verification and the
// http/https-only rule are not settings: they are always on.
struct HttpSettings {
    std::chrono::milliseconds connectTimeout{10'000};
    // The whole exchange, redirects included.
    std::chrono::milliseconds totalTimeout{30'000};
    // A larger body fails the request; nothing of it is delivered.
    std::size_t maxResponseBytes = 16 * 1024 * 1024;
    int maxRedirects = 5;
};

}  // namespace engine
