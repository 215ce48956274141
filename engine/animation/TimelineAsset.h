#pragma once

#include <string>
#include <vector>

#include "engine/animation/SignalArgument.h"

namespace engine {

// A signal at an authored time of a timeline, handed to what the scene bound to its name.
struct SignalMarker {
    double time = 0;
    std::string signal;
    SignalArgument argument;
};

// A played scene asset: a length and the signals along it (its tracks of motion are content
// the headless engine does not draw). Made in code or read by TimelineAssetLoader.
class TimelineAsset {
public:
    // A negative duration is logged and taken as 0.
    TimelineAsset(std::string name, double duration);

    const std::string& name() const { return name_; }
    double duration() const { return duration_; }
    // Sorted by time; markers at one time keep the order they were added in.
    const std::vector<SignalMarker>& markers() const { return markers_; }

    // A time outside 0..duration is logged and the marker dropped (it could never fire).
    bool AddSignal(double time, std::string signal, SignalArgument argument = {});

private:
    std::string name_;
    double duration_;
    std::vector<SignalMarker> markers_;
};

}  // namespace engine
