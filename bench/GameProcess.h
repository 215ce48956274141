#pragma once

#include <string>
#include <vector>

namespace bench_support {

// One run of the story_game executable with `args`, its output thrown away.
struct GameProcess {
    bool ok = false;  // it ended with 0
    long peakKilobytes = 0;  // its largest resident memory, when measured

    static GameProcess Run(const std::vector<std::string>& args);
    // The same run through peak_memory, which reads the game's own largest resident memory: a
    // process spawned straight from the benchmarks would count theirs. One more process start,
    // so not for timed runs.
    static GameProcess RunMeasuringMemory(const std::vector<std::string>& args);
};

}  // namespace bench_support
