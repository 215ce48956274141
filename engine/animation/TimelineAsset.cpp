/*
 * Builds the time-sorted marker list that playback walks by index and searches by time, refusing
 * values that would break that order or lie out of reach.
 */
#include "engine/animation/TimelineAsset.h"

#include <algorithm>
#include <utility>

#include "engine/core/Debug.h"

namespace engine {

TimelineAsset::TimelineAsset(std::string name, double duration)
    : name_(std::move(name)), duration_(duration) {
    // Written as a negated comparison so that NaN, which fails every comparison, is caught along
    // with negative lengths.
    if (!(duration_ >= 0)) {
        Debug::LogError("Timeline '" + name_ + "': duration " + std::to_string(duration) +
                        " is not a length; using 0");
        duration_ = 0;
    }
}

bool TimelineAsset::AddSignal(double time, std::string signal, SignalArgument argument) {
    if (!(time >= 0 && time <= duration_)) {
        Debug::LogError("Timeline '" + name_ + "': signal '" + signal + "' at " +
                        std::to_string(time) + " s lies outside its 0 to " +
                        std::to_string(duration_) + " s");
        return false;
    }
    // upper_bound lands after equal times: adding 2 to markers at 1, 2 and 3 inserts at index 2,
    // behind the earlier 2.
    const auto at = std::upper_bound(markers_.begin(), markers_.end(), time,
                                     [](double t, const SignalMarker& m) { return t < m.time; });
    markers_.insert(at, SignalMarker{time, std::move(signal), std::move(argument)});
    return true;
}

}  // namespace engine
