#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;
class FrameClock;

// Identifies a started routine; stays safe to use after the routine ended.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// Owns every running routine and resumes each when what it waits for has come.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameClock& clock);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine up to its first wait; it ends early if `owner` is stopped or destroyed.
    RoutineHandle Start(Routine routine, Component* owner);
    void Stop(RoutineHandle handle);
    void StopOwnedBy(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;

    // After the frame's update callbacks: next-frame, timed, condition and child waits.
    void ResumeFrame();
    // After each fixed step's callbacks.
    void ResumeFixedStep();

    std::size_t Count() const;
    // True when some routine would resume within `seconds` of either clock, or waits for
    // something other than time (used by the front-end to find when the game is idle).
    bool HasWorkWithin(double seconds) const;

private:
    struct Entry;

    Entry* Launch(Routine::CoHandle handle, Component* owner, Entry* parent);
    void Run(Entry& entry);
    void AfterSuspend(Entry& entry);
    bool Due(const Entry& entry) const;
    void Finish(Entry& entry);
    void Compact();

    const FrameClock& clock_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t lastId_ = 0;
};

}  // namespace engine
