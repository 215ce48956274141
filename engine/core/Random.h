#pragma once

#include <cstdint>

namespace engine {

// The game's random source. Seedable, so a run can be replayed; every new engine starts
// from the default seed.
class Random {
public:
    // Back to the state of a fresh start; every new engine runs it (see engine::Statics).
    static void ResetStatics();

    static constexpr std::uint32_t kDefaultSeed = 20261226;

    static void InitState(std::uint32_t seed);
    // An int in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    static float value();
};

}  // namespace engine
