#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/sdk/CallLog.h"

namespace engine {

// The events a service could not send while the phone was offline. They go out together once it
// is online again, recorded as one call of `sendKind` with their count; events sent while some
// still wait join them.
class OfflineQueue {
public:
    OfflineQueue(CallLog& log, std::string sendKind) : log_(log), sendKind_(std::move(sendKind)) {}

    // One event was sent just now by `owner`'s service.
    void Sent(const Object& owner);
    int Count() const { return count_; }

private:
    CallLog& log_;
    std::string sendKind_;
    int count_ = 0;
};

}  // namespace engine
