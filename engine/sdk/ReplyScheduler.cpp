#include "engine/sdk/ReplyScheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
// Unscaled time is a sum of frame times; keep 0.5 s from slipping a frame through rounding.
constexpr double kTimeTolerance = 1e-9;
}  // namespace

ReplyScheduler* ReplyScheduler::Running() {
    if (!Engine::Running()) {
        Debug::LogError("An outside service answered with no engine running; the answer is lost");
        return nullptr;
    }
    return &Engine::Current().System<ReplyScheduler>();
}

bool ReplyScheduler::Online() {
    return !Engine::Running() || Engine::Current().DeviceInfo().Online();
}

void ReplyScheduler::Send(const Object& owner, Latency latency, std::function<void()> reply) {
    Queue(owner, latency, false, std::move(reply));
}

void ReplyScheduler::SendWhenOnline(const Object& owner, Latency latency,
                                    std::function<void()> reply) {
    Queue(owner, latency, true, std::move(reply));
}

void ReplyScheduler::Queue(const Object& owner, Latency latency, bool needsNetwork,
                           std::function<void()> reply) {
    if (latency.IsNever()) return;
    ReplyScheduler* scheduler = Running();
    if (scheduler == nullptr) return;
    const FrameClock& clock = Engine::Current().Clock();
    Entry entry{&owner, FramePhase::Animation, latency.InFrames(), needsNetwork, 0,
                0,      std::move(reply)};
    if (entry.byFrame) {
        entry.frame = clock.FrameCount() + static_cast<std::int64_t>(latency.Amount());
    } else {
        entry.time = clock.UnscaledTime() + latency.Amount();
    }
    scheduler->Add(std::move(entry));
}

void ReplyScheduler::LaterThisFrame(const Object& owner, std::function<void()> work) {
    ReplyScheduler* scheduler = Running();
    if (scheduler == nullptr) return;
    scheduler->Add(Entry{&owner, FramePhase::Late, true, false,
                         Engine::Current().Clock().FrameCount(), 0, std::move(work)});
}

void ReplyScheduler::Add(Entry entry) {
    Note(entry);
    entries_.push_back(std::move(entry));
}

void ReplyScheduler::Note(const Entry& entry) {
    Soonest& soonest = soonest_[static_cast<std::size_t>(entry.phase)];
    if (entry.byFrame)
        soonest.frame = std::min(soonest.frame, entry.frame);
    else
        soonest.time = std::min(soonest.time, entry.time);
}

bool ReplyScheduler::Due(const Entry& entry) const {
    if (entry.needsNetwork && !Online()) return false;
    const FrameClock& clock = Engine::Current().Clock();
    if (entry.byFrame) return clock.FrameCount() >= entry.frame;
    return clock.UnscaledTime() + kTimeTolerance >= entry.time;
}

void ReplyScheduler::Tick(FramePhase phase) {
    if (phase == FramePhase::FixedStep || entries_.empty()) return;
    const Soonest& soonest = soonest_[static_cast<std::size_t>(phase)];
    const FrameClock& clock = Engine::Current().Clock();
    if (clock.FrameCount() < soonest.frame &&
        clock.UnscaledTime() + kTimeTolerance < soonest.time) {
        return;
    }
    const auto isDue = [&](const Entry& entry) { return entry.phase == phase && Due(entry); };
    if (std::none_of(entries_.begin(), entries_.end(), isDue)) return;
    // Take the due entries out first: a reply may send more, which wait for a later tick.
    std::vector<Entry> due;
    auto kept = entries_.begin();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (isDue(*it)) {
            due.push_back(std::move(*it));
        } else {
            if (kept != it) *kept = std::move(*it);
            ++kept;
        }
    }
    entries_.erase(kept, entries_.end());
    soonest_ = {};
    for (const Entry& entry : entries_) Note(entry);
    for (Entry& entry : due) {
        if (entry.owner) entry.work();
    }
}

bool ReplyScheduler::HasWorkWithin(double seconds) const {
    const FrameClock& clock = Engine::Current().Clock();
    const bool online = Online();
    for (const Entry& entry : entries_) {
        if (!entry.owner || (entry.needsNetwork && !online)) continue;
        const double wait = entry.byFrame ? static_cast<double>(entry.frame - clock.FrameCount()) *
                                                Engine::kFrameTime
                                          : entry.time - clock.UnscaledTime();
        if (wait <= seconds + kTimeTolerance) return true;
    }
    return false;
}

}  // namespace engine
