/*
 * Holds the names, patterns and AM/PM texts that the date formatter works from, and looks up the
 * built-in sets by name. A format is a plain value with its own strings, so callers keep copies
 * that depend on nothing here.
 */
#include "engine/time/RegionalFormat.h"

#include <array>
#include <utility>

namespace engine {

namespace {

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds just A to Z, so the result does not depend on the C locale.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

// Patterns are stored unchecked, and an unknown field letter is later treated as literal text.
RegionalFormat::RegionalFormat(std::string name, std::string shortDatePattern,
                               std::string longTimePattern, std::string amDesignator,
                               std::string pmDesignator)
    : name_(std::move(name)),
      shortDatePattern_(std::move(shortDatePattern)),
      longTimePattern_(std::move(longTimePattern)),
      amDesignator_(std::move(amDesignator)),
      pmDesignator_(std::move(pmDesignator)) {}

RegionalFormat RegionalFormat::EnglishUnitedStates() {
    return RegionalFormat("en-US", "M/d/yyyy", "h:mm:ss tt", "AM", "PM");
}

std::optional<RegionalFormat> RegionalFormat::ByName(std::string_view name) {
    // Built anew on each call and searched in order. The match is returned as a copy, since the
    // array ends with the call.
    const std::array<RegionalFormat, 5> known = {
        EnglishUnitedStates(),
        RegionalFormat("en-GB", "dd/MM/yyyy", "HH:mm:ss", "am", "pm"),
        RegionalFormat("de-DE", "dd.MM.yyyy", "HH:mm:ss", "AM", "PM"),
        RegionalFormat("ja-JP", "yyyy/MM/dd", "H:mm:ss", "午前", "午後"),
        RegionalFormat("fr-FR", "dd/MM/yyyy", "HH:mm:ss", "AM", "PM"),
    };
    for (const RegionalFormat& format : known) {
        if (EqualsIgnoringAsciiCase(format.Name(), name)) return format;
    }
    return std::nullopt;
}

}  // namespace engine
