#pragma once

#include <string>
#include <vector>

namespace bench_support {

// One run of the story_game executable with `args`, its output thrown away.
struct GameProcess {
    bool ok = false;  // it ended with 0
    long peakKilobytes = 0;  // its largest resident memory

    static GameProcess Run(const std::vector<std::string>& args);
};

}  // namespace bench_support
