#pragma once

namespace engine {

// When a local service answers: a number of frames later, a number of seconds of unscaled
// time later, or never (a service that does not report back).
class Latency {
public:
    static constexpr Latency Frames(int frames) {
        return {Unit::Frames, frames < 1 ? 1.0 : static_cast<double>(frames)};
    }
    static constexpr Latency Seconds(double seconds) {
        return {Unit::Seconds, seconds < 0 ? 0 : seconds};
    }
    static constexpr Latency Never() { return {Unit::Never, 0}; }

    constexpr bool IsNever() const { return unit_ == Unit::Never; }
    constexpr bool InFrames() const { return unit_ == Unit::Frames; }
    // Frames or seconds, as the unit says.
    constexpr double Amount() const { return amount_; }

private:
    enum class Unit { Frames, Seconds, Never };
    constexpr Latency(Unit unit, double amount) : unit_(unit), amount_(amount) {}

    Unit unit_;
    double amount_;
};

}  // namespace engine
