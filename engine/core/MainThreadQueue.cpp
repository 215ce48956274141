/*
 * Posting appends under the mutex and raises a flag; draining tests that flag without locking,
 * then takes the whole list in one swap.
 */
#include "engine/core/MainThreadQueue.h"

#include <utility>

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
    hasWork_.store(true, std::memory_order_release);
}

void MainThreadQueue::Drain() {
    if (!hasWork_.load(std::memory_order_acquire)) return;
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(pending_);
        hasWork_.store(false, std::memory_order_relaxed);
    }
    // The mutex is released by now, so a callback may call Post without deadlocking.
    for (auto& work : batch) work();
}

bool MainThreadQueue::Empty() const {
    return !hasWork_.load(std::memory_order_acquire);
}

}  // namespace engine
