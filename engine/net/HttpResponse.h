#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The outcome of one GET request.
struct HttpResponse {
    // 0 when no HTTP response arrived (connection refused, timeout, bad URL, ...).
    int status = 0;
    // The body as received; empty after a transport failure or an oversized body.
    std::vector<std::uint8_t> body;
    // Empty on success; otherwise why the request failed (transport error or HTTP status).
    std::string error;

    bool Succeeded() const { return error.empty() && status >= 200 && status < 300; }
    std::string_view Text() const {
        return {reinterpret_cast<const char*>(body.data()), body.size()};
    }
};

}  // namespace engine
