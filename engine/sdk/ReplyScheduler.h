#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Object.h"
#include "engine/sdk/Latency.h"

namespace engine {

// Delivers the answers of the local outside services on later frames, in the Animation phase
// of the frame they fall due in (after Update and the frame's routines). Answers due in the
// same frame run in the order they were sent. An answer whose owner is gone is dropped. An
// answer that needs the server waits, once due, until the phone is online; while it is offline
// such an answer is no work that is due (the game can settle without it).
class ReplyScheduler final : public FrameSystem {
public:
    // Queues `reply` on the running engine; nothing for Latency::Never, nothing (and an error
    // logged) when no engine runs.
    static void Send(const Object& owner, Latency latency, std::function<void()> reply);
    // As Send, but the reply comes from a server: it waits for the network too.
    static void SendWhenOnline(const Object& owner, Latency latency, std::function<void()> reply);
    // Whether the phone the running engine plays on has its network; true with no engine.
    static bool Online();
    // Runs `work` in the Late phase of this frame (of the next one once this frame's Late
    // phase has passed).
    static void LaterThisFrame(const Object& owner, std::function<void()> work);

    void Tick(FramePhase phase) override;
    FramePhases Phases() const override { return kEveryPhase & ~Bit(FramePhase::FixedStep); }
    bool HasWorkWithin(double seconds) const override;
    std::size_t Pending() const { return entries_.size(); }

private:
    struct Entry {
        Handle<const Object> owner;
        FramePhase phase;
        bool byFrame;
        bool needsNetwork;
        std::int64_t frame;  // due from this frame on (byFrame)
        double time;         // due from this unscaled time on (otherwise)
        std::function<void()> work;
    };

    // The earliest frame and time any entry of a phase falls due at, so a tick with nothing
    // due looks at no entry.
    struct Soonest {
        std::int64_t frame = std::numeric_limits<std::int64_t>::max();
        double time = std::numeric_limits<double>::infinity();
    };

    static ReplyScheduler* Running();
    void Add(Entry entry);
    void Note(const Entry& entry);
    static void Queue(const Object& owner, Latency latency, bool needsNetwork,
                      std::function<void()> reply);
    bool Due(const Entry& entry) const;

    std::vector<Entry> entries_;
    std::array<Soonest, 4> soonest_;  // by FramePhase
};

}  // namespace engine
