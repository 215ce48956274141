#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/TimelineAsset.h"

namespace engine {

struct TimelineLoadResult {
    std::shared_ptr<const TimelineAsset> timeline;  // null on failure
    std::string error;

    explicit operator bool() const { return timeline != nullptr; }
};

// Reads timelines authored as JSON:
//   { "name": "DogFeed", "duration": 4.5,
//     "signals": [ { "time": 4.5, "signal": "TimelineStop", "argument": "DogFeed" } ] }
// An argument is a whole number (int), another number (float) or a string; leave it out for
// none. A failure is logged as an error naming the source and the place, and yields nothing.
class TimelineAssetLoader {
public:
    static TimelineLoadResult Parse(std::string_view json, std::string_view source = "timeline");
    static TimelineLoadResult LoadFile(const std::filesystem::path& path);
};

}  // namespace engine
