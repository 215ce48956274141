#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Hands work from worker threads to the main thread. Posted callbacks run, in posting order,
// at the start of the next frame.
class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    // Runs everything posted so far; work posted meanwhile waits for the next drain.
    void Drain();
    bool Empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    // Whether pending_ holds work, read without the lock: most frames find none.
    std::atomic<bool> hasWork_{false};
};

}  // namespace engine
