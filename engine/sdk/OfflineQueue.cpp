#include "engine/sdk/OfflineQueue.h"

#include "engine/sdk/ReplyScheduler.h"

namespace engine {

void OfflineQueue::Sent(const Object& owner) {
    if (count_ == 0 && ReplyScheduler::Online()) return;
    if (count_++ > 0) return;  // the send is on its way already
    ReplyScheduler::SendWhenOnline(owner, Latency::Frames(1), [this] {
        log_.Record(sendKind_, nlohmann::ordered_json{{"events", count_}});
        count_ = 0;
    });
}

}  // namespace engine
