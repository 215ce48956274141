/*
 * Counts and times the process's disk syncs by defining fsync and fdatasync itself: both go
 * through one helper that makes the raw system call and adds to two shared atomic totals. The
 * totals only grow, so a caller measures a stretch by subtracting an earlier reading. The raw
 * write yardstick syncs through the same definitions and so raises the totals too.
 */
#include "bench/DiskSync.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <vector>

namespace {
std::atomic<std::uint64_t> syncs{0};
std::atomic<std::uint64_t> syncNanoseconds{0};

// Calling fsync or fdatasync here would come straight back to this function, hence the raw
// syscall; its -1 and errno reach the caller.
int Counted(long call, int fd) {
    syncs.fetch_add(1, std::memory_order_relaxed);
    const auto start = std::chrono::steady_clock::now();
    const int result = static_cast<int>(::syscall(call, fd));
    syncNanoseconds.fetch_add(
        static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                       std::chrono::steady_clock::now() - start)
                                       .count()),
        std::memory_order_relaxed);
    return result;
}
}  // namespace

// The process's own definitions come first for the shared libraries too (SQLite's commits).
extern "C" int fsync(int fd) {
    return Counted(SYS_fsync, fd);
}

extern "C" int fdatasync(int fd) {
    return Counted(SYS_fdatasync, fd);
}

namespace bench_support {

std::uint64_t Syncs() {
    return syncs.load(std::memory_order_relaxed);
}

double SyncSeconds() {
    return static_cast<double>(syncNanoseconds.load(std::memory_order_relaxed)) * 1e-9;
}

double DurableWriteSeconds(const std::filesystem::path& folder, std::size_t bytes,
                           int repetitions) {
    const auto file = folder / ("story-durable-write-" + std::to_string(::getpid()));
    const int fd = ::open(file.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
    if (fd < 0) return 0;
    const std::vector<char> block(std::max<std::size_t>(bytes, 1), 'x');
    std::vector<double> seconds;
    for (int i = 0; i < repetitions; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const bool written =
            ::pwrite(fd, block.data(), block.size(), 0) == static_cast<ssize_t>(block.size());
        ::fdatasync(fd);
        if (!written) break;
        seconds.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    ::close(fd);
    std::filesystem::remove(file);
    if (seconds.empty()) return 0;
    // With 21 timings this picks index 10, the eleventh smallest, so a few slow writes don't shift
    // the result; an even count gives the upper middle one.
    std::nth_element(seconds.begin(), seconds.begin() + seconds.size() / 2, seconds.end());
    return seconds[seconds.size() / 2];
}

}  // namespace bench_support
