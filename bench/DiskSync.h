#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace bench_support {

// How many times the process asked the disk to make data durable (fsync and fdatasync, the
// calls SQLite commits end in). The benchmarks binary counts them on their way to the kernel.
std::uint64_t Syncs();
// Seconds the process has spent waiting in those calls.
double SyncSeconds();

// Seconds of one raw durable write: `bytes` written at the start of a file in `folder`, then
// fdatasync; the median of `repetitions`. The yardstick for what a commit can cost on that disk.
double DurableWriteSeconds(const std::filesystem::path& folder, std::size_t bytes,
                           int repetitions = 21);

}  // namespace bench_support
