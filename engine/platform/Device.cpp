/*
 * Maps SystemLanguage values to names and back through one table, and holds the pointer to the
 * installed Device. Install must run before Current, which hands out that same object, not a copy.
 */
#include "engine/platform/Device.h"

#include <array>
#include <cassert>

namespace engine {

namespace {
constexpr std::array<std::string_view, 20> kLanguageNames{
    "English",
    "French",
    "German",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Portuguese",
    "Russian",
    "Spanish",
    "Thai",
    "Vietnamese",
    "Chinese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Arabic",
    "Dutch",
    "Turkish",
    "Polish",
    "Unknown",
};
// Unknown must stay last: its index 19 plus 1 equals the 20 names, so a language added to the enum
// alone fails to build. Matching order is not checked here.
static_assert(kLanguageNames.size() == static_cast<std::size_t>(SystemLanguage::Unknown) + 1);
}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
    // A value outside the enum makes at() throw std::out_of_range.
    return kLanguageNames.at(static_cast<std::size_t>(language));
}

std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name) {
    for (std::size_t i = 0; i < kLanguageNames.size(); ++i) {
        if (kLanguageNames[i] == name) return static_cast<SystemLanguage>(i);
    }
    return std::nullopt;
}

namespace {
Device* installed = nullptr;
}  // namespace

void Device::Install(Device* device) {
    installed = device;
}

Device& Device::Current() {
    assert(installed != nullptr && "no device is installed");
    return *installed;
}

}  // namespace engine
