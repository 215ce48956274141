#pragma once

#include <cstddef>
#include <string_view>

#include "engine/json/JsonDocument.h"

namespace engine {

// The general JSON parser (nlohmann's, for values the code then builds on or prints) with the
// nesting limit of every reader of outside or saved input: text nested deeper than
// JsonDocument::kMaxDepth is refused like malformed text, so no later copy, comparison or
// print of the value can exhaust the stack. Gives a discarded value when refused.
template <class Json>
Json ParseLimited(std::string_view text) {
    // Nesting deeper than the limit takes more opening brackets than a text this short holds,
    // so the parser needs no eye on each value (a script's command line is such a text).
    if (text.size() <= static_cast<std::size_t>(JsonDocument::kMaxDepth)) {
        return Json::parse(text, nullptr, false);
    }
    bool tooDeep = false;
    Json parsed = Json::parse(
        text,
        [&](int depth, typename Json::parse_event_t, Json&) {
            if (depth > JsonDocument::kMaxDepth) tooDeep = true;
            return !tooDeep;
        },
        false);
    return tooDeep ? Json(Json::value_t::discarded) : parsed;
}

}  // namespace engine
