/*
 * Draws come from one Mersenne Twister shared by the whole process, so each result depends on the
 * seed and on how many draws came before it. An empty range returns without advancing the
 * generator.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {

namespace {
std::mt19937& Generator() {
    static std::mt19937 generator(Random::kDefaultSeed);
    return generator;
}
}  // namespace

void Random::ResetStatics() {
    InitState(kDefaultSeed);
}

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) draws 0, 1 or 2.
    std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
    return distribution(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return minInclusive + (maxInclusive - minInclusive) * value();
}

float Random::value() {
    // 24 random bits give every float step of [0, 1] with both ends reachable.
    return static_cast<float>(Generator()() >> 8) / static_cast<float>((1u << 24) - 1);
}

}  // namespace engine
