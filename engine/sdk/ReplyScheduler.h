#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Object.h"
#include "engine/sdk/Latency.h"

namespace engine {

// Delivers the answers of the local outside services on later frames, in the Animation phase
// of the frame they fall due in (after Update and the frame's routines). Answers due in the
// same frame run in the order they were sent. An answer whose owner is gone is dropped.
class ReplyScheduler final : public FrameSystem {
public:
    // Queues `reply` on the running engine; nothing for Latency::Never, nothing (and an error
    // logged) when no engine runs.
    static void Send(const Object& owner, Latency latency, std::function<void()> reply);
    // Runs `work` in the Late phase of this frame (of the next one once this frame's Late
    // phase has passed).
    static void LaterThisFrame(const Object& owner, std::function<void()> work);

    void Tick(FramePhase phase) override;
    bool HasWorkWithin(double seconds) const override;
    std::size_t Pending() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<ObjectLife> owner;
        FramePhase phase;
        bool byFrame;
        std::int64_t frame;  // due from this frame on (byFrame)
        double time;         // due from this unscaled time on (otherwise)
        std::function<void()> work;
    };

    static ReplyScheduler* Running();
    bool Due(const Entry& entry) const;

    std::vector<Entry> entries_;
};

}  // namespace engine
