#pragma once

#include <cstdint>

namespace bench_support {

// Heap allocations made through operator new by the whole process so far. The benchmarks
// binary replaces the global operator new to count them.
std::uint64_t Allocations();

}  // namespace bench_support
