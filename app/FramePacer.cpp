#include "app/FramePacer.h"

#include <thread>

namespace {
// Further behind than this, the pacer gives up the lost time.
constexpr std::chrono::milliseconds kMaxLag{250};
}  // namespace

void FramePacer::WaitForFrame(double frameSeconds) {
    if (!realtime_) return;
    const auto frame =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameSeconds));
    const auto now = Clock::now();
    if (!started_ || now - next_ > kMaxLag) {
        started_ = true;
        next_ = now;
    }
    next_ += frame;
    if (next_ > now) std::this_thread::sleep_until(next_);
}
