#include "services/GuidTool.h"

#include <array>
#include <cstdint>
#include <random>

#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

bool seededIds = false;

// 32 random bits: from the system's entropy, since every install starts the game's random
// source from the same seed; from that source when a run must repeat.
std::uint32_t RandomWord(std::random_device& entropy) {
    if (!seededIds) return entropy();
    const auto half = [] { return static_cast<std::uint32_t>(engine::Random::Range(0, 1 << 16)); };
    const std::uint32_t high = half();
    return (high << 16) | half();
}

// A version-4 GUID in its 36-character lower-case form.
std::string NewGuid() {
    std::random_device entropy;
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t word = RandomWord(entropy);
        for (std::size_t j = 0; j < 4; ++j)
            bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);

    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(kHex[bytes[i] >> 4]);
        text.push_back(kHex[bytes[i] & 0x0F]);
    }
    return text;
}

}  // namespace

void GuidTool::UseGameRandom(bool seeded) {
    seededIds = seeded;
}

std::string GuidTool::GetGuid() {
    std::string id = engine::PlayerPrefs::GetString(kUserIdKey);
    if (!id.empty()) return id;
    id = NewGuid();
    engine::PlayerPrefs::SetString(kUserIdKey, id);
    return id;
}
