/*
 * Drives coroutines from frame to frame. Start takes over a coroutine and runs it to its first
 * suspension; AfterSuspend then turns the wait left in the promise into a deadline, a launched
 * child or the end of the entry. ResumeFrame and ResumeFixedStep later pick the entries that are
 * due and run them through the same path. Ended entries are only marked done and stay listed until
 * the Compact that closes a pass, so indices and Entry pointers hold while routines start or stop
 * others.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/FrameClock.h"

namespace engine {

struct RoutineScheduler::Entry {
    std::uint64_t id = 0;
    Routine::CoHandle handle;
    Component* owner = nullptr;
    // The owner pointer is matched by address to find a component's routines; this record tells
    // whether that component still exists.
    std::weak_ptr<ObjectLife> ownerLife;
    Entry* parent = nullptr;  // waits for this one to finish
    Entry* child = nullptr;   // this one waits for it
    double deadline = 0;
    std::int64_t suspendedFrame = 0;
    bool running = false;
    // Set when a stop arrives while the coroutine is executing and cannot be destroyed;
    // AfterSuspend ends the entry once control comes back.
    bool stopped = false;
    bool done = false;

    bool OwnerAlive() const {
        auto life = ownerLife.lock();
        return life && life->alive;
    }
    WaitKind Kind() const { return handle.promise().wait; }
};

RoutineScheduler::RoutineScheduler(const FrameClock& clock) : clock_(clock) {}

RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : entries_) {
        // Finish nulls the handle of an ended entry, so no coroutine is destroyed twice.
        if (entry->handle) entry->handle.destroy();
    }
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    Routine::CoHandle handle = routine.Release();
    // An empty routine gives id 0, which tests false; real ids begin at 1.
    if (!handle) return {};
    Entry* entry = Launch(handle, owner, nullptr);
    return RoutineHandle{entry->id};
}

RoutineScheduler::Entry* RoutineScheduler::Launch(Routine::CoHandle handle, Component* owner,
                                                  Entry* parent) {
    auto entry = std::make_unique<Entry>();
    entry->id = ++lastId_;
    entry->handle = handle;
    entry->owner = owner;
    if (owner != nullptr) {
        entry->ownerLife = owner->Life();
        owner->ownedRoutines_ = true;
    }
    entry->parent = parent;
    Entry* raw = entry.get();
    // Listed before its first run, so a StopOwnedBy called from inside that run finds it.
    entries_.push_back(std::move(entry));
    Run(*raw);
    return raw;
}

void RoutineScheduler::Run(Entry& entry) {
    entry.running = true;
    // Cleared so that a suspension naming no wait counts as None, due next frame, instead of
    // repeating the previous wait.
    entry.handle.promise().wait = WaitKind::None;
    entry.handle.resume();
    entry.running = false;
    AfterSuspend(entry);
}

void RoutineScheduler::AfterSuspend(Entry& entry) {
    if (entry.stopped || entry.handle.done()) {
        // A failure is logged and goes no further: a waiting parent resumes as if its child had
        // ended normally.
        if (auto failure = entry.handle.promise().failure) {
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& error) {
                Debug::LogError(std::string("routine failed: ") + error.what());
            } catch (...) {
                Debug::LogError("routine failed with an unknown error");
            }
        }
        Finish(entry);
        return;
    }
    auto& promise = entry.handle.promise();
    entry.suspendedFrame = clock_.FrameCount();
    switch (promise.wait) {
        case WaitKind::ScaledSeconds:
            entry.deadline = clock_.GameTime() + promise.duration;
            break;
        case WaitKind::UnscaledSeconds:
        case WaitKind::UnscaledTick:
            entry.deadline = clock_.UnscaledTime() + promise.duration;
            break;
        case WaitKind::Child: {
            Routine::CoHandle child = std::exchange(promise.child, {});
            Entry* childEntry = Launch(child, entry.owner, &entry);
            // A child that ends within its first run lets the parent continue at once, in the same
            // frame. Otherwise the parent stays suspended until Finish clears its child link.
            if (childEntry->done)
                Run(entry);  // the child finished without waiting
            else
                entry.child = childEntry;
            break;
        }
        default:
            break;
    }
}

void RoutineScheduler::Finish(Entry& entry) {
    if (entry.done) return;
    // Marked first because destroying the coroutine runs the destructors of its locals; if one of
    // them calls Stop, this entry is passed over.
    entry.done = true;
    if (entry.handle) entry.handle.destroy();
    entry.handle = {};
    if (Entry* child = std::exchange(entry.child, nullptr)) {
        child->parent = nullptr;
        if (child->running)
            child->stopped = true;
        else
            Finish(*child);
    }
    // Clearing the link is what makes a waiting parent due, whether the child completed or was
    // stopped.
    if (Entry* parent = std::exchange(entry.parent, nullptr)) parent->child = nullptr;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& entry : entries_) {
        if (entry->id != handle.id || entry->done) continue;
        if (entry->running)
            entry->stopped = true;
        else
            Finish(*entry);
        return;
    }
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
    if (owner != nullptr && !owner->ownedRoutines_) return;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = *entries_[i];
        if (entry.done || entry.owner != owner) continue;
        if (entry.running)
            entry.stopped = true;
        else
            Finish(entry);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& entry) {
        return entry->id == handle.id && !entry->done && !entry->stopped;
    });
}

bool RoutineScheduler::Due(const Entry& entry) const {
    // A routine suspended in frame 7 is due in frame 8 at the earliest, even after Seconds(0).
    if (clock_.FrameCount() <= entry.suspendedFrame) return false;
    switch (entry.Kind()) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            return true;
        case WaitKind::ScaledSeconds:
            // The small slack accepts a clock sum that rounding leaves just short of the deadline.
            return clock_.GameTime() + 1e-9 >= entry.deadline;
        case WaitKind::UnscaledSeconds:
        case WaitKind::UnscaledTick:
            return clock_.UnscaledTime() + 1e-9 >= entry.deadline;
        case WaitKind::Condition:
            return entry.handle.promise().condition();
        case WaitKind::Child:
            return entry.child == nullptr;
        case WaitKind::FixedStep:
            return false;
    }
    return false;
}

void RoutineScheduler::ResumeFrame() {
    // Routines started during the pass are appended beyond this count and wait for a later one. A
    // child sits after its parent in the list, so when it ends here, the parent resumes in a later
    // pass.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (entry.done) continue;
        // Tested before Due, so a condition is not called once its owner is gone.
        if (entry.owner != nullptr && !entry.OwnerAlive()) {
            Finish(entry);
            continue;
        }
        if (Due(entry)) Run(entry);
    }
    Compact();
}

void RoutineScheduler::ResumeFixedStep() {
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        // The done test must come first: Kind reads the promise, which Finish has destroyed. There
        // is no frame test, so one routine can resume at several fixed steps within a frame.
        if (entry.done || entry.Kind() != WaitKind::FixedStep) continue;
        if (entry.owner != nullptr && !entry.OwnerAlive())
            Finish(entry);
        else
            Run(entry);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    std::erase_if(entries_, [](const auto& entry) { return entry->done; });
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [](const auto& entry) { return !entry->done; }));
}

bool RoutineScheduler::HasWorkWithin(double seconds) const {
    for (const auto& entry : entries_) {
        if (entry->done) continue;
        switch (entry->Kind()) {
            case WaitKind::None:
            case WaitKind::NextFrame:
            case WaitKind::FixedStep:
                return true;
            case WaitKind::ScaledSeconds:
                // Dividing by the scale converts game seconds to real ones: 2 left at scale 0.5
                // take 4. At scale 0 the deadline does not approach, so the wait is not counted.
                if (clock_.TimeScale() > 0 &&
                    (entry->deadline - clock_.GameTime()) / clock_.TimeScale() <= seconds) {
                    return true;
                }
                break;
            case WaitKind::UnscaledSeconds:
                if (entry->deadline - clock_.UnscaledTime() <= seconds) return true;
                break;
            case WaitKind::UnscaledTick:
            case WaitKind::Condition:
            // The child has its own entry in this loop, which answers for both.
            case WaitKind::Child:
                break;
        }
    }
    return false;
}

}  // namespace engine
