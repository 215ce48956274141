#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"
#include "engine/time/RegionalFormat.h"

namespace engine {

// Writes `value` by a pattern of RegionalFormat's fields; tt takes the format's designators.
std::string FormatPattern(const DateTime& value, std::string_view pattern,
                          const RegionalFormat& format);

// Reads text written by `pattern`. The text must follow the pattern exactly, except that the
// one-or-two digit fields (d, M, h, H, m, s and their doubled forms) take one or two digits and
// the designators match ignoring ASCII case. Fields missing from the pattern read as
// 1 January of year 1, 00:00:00. Empty on any mismatch or out-of-range value.
std::optional<DateTime> ParsePattern(std::string_view text, std::string_view pattern,
                                     const RegionalFormat& format);

// The general form: short date, a space, long time ("12/26/2026 9:46:58 AM" in en-US).
std::string FormatGeneral(const DateTime& value, const RegionalFormat& format);
std::optional<DateTime> ParseGeneral(std::string_view text, const RegionalFormat& format);

// "2026-12-26T09:46:58"; the fraction of a second is dropped.
std::string FormatIso8601(const DateTime& value);
// Reads "yyyy-MM-dd", optionally followed by 'T' or ' ' and "HH:mm" or "HH:mm:ss" with an
// optional fraction (digits past the seventh are dropped), then an optional 'Z' or
// +hh:mm / -hh:mm offset.
// The offset is checked but not applied: the value is taken as local time.
std::optional<DateTime> ParseIso8601(std::string_view text);

}  // namespace engine
