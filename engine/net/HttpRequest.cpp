#include "engine/net/HttpRequest.h"

#include <utility>

namespace engine {

void HttpRequest::Finish(HttpResponse response) {
    response_ = std::move(response);
    done_ = true;
    // Released after the call, so whatever the callback captured does not outlive it here.
    Completion onDone = std::move(onDone_);
    if (onDone) onDone(response_);
}

}  // namespace engine
