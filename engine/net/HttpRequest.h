#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/net/HttpResponse.h"

namespace engine {

// A GET request started by HttpClient. Everything here is touched on the main thread only:
// the response is filled in when the worker's result is drained at the start of a frame.
//   auto request = HttpClient::Current().Get(url);
//   co_await request->Completed();
//   if (request->Response().Succeeded()) ...
class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    const std::string& Url() const { return url_; }
    bool IsDone() const { return done_; }
    // Empty until IsDone().
    const HttpResponse& Response() const { return response_; }

    // A routine wait that resumes once the request is done; keeps the request alive meanwhile.
    Wait::Awaiter Completed() {
        return Wait::Until([self = shared_from_this()] { return self->IsDone(); });
    }

private:
    friend class HttpClient;

    HttpRequest(std::string url, Completion onDone)
        : url_(std::move(url)), onDone_(std::move(onDone)) {}
    void Finish(HttpResponse response);

    std::string url_;
    Completion onDone_;
    HttpResponse response_;
    bool done_ = false;
};

}  // namespace engine
