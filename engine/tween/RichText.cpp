#include "engine/tween/RichText.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// The tags a text label styles with (and does not show); anything else is shown as written.
constexpr std::array<std::string_view, 6> kTagNames = {"b",     "i",        "size",
                                                       "color", "material", "quad"};

bool Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Bytes of the code point at `at`; a broken sequence counts its bytes one by one.
std::size_t CodePointBytes(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = lead < 0x80    ? 1
                         : lead >= 0xF0 ? 4
                         : lead >= 0xE0 ? 3
                         : lead >= 0xC0 ? 2
                                        : 1;
    for (std::size_t i = 1; i < length; ++i) {
        if (at + i >= text.size() || !Continuation(text[at + i])) return 1;
    }
    return length;
}

}  // namespace

std::size_t RichText::TagLength(std::string_view text, std::size_t at) {
    if (at >= text.size() || text[at] != '<') return 0;
    const std::size_t close = text.find('>', at);
    if (close == std::string_view::npos) return 0;
    std::string_view inner = text.substr(at + 1, close - at - 1);
    if (!inner.empty() && inner.front() == '/') inner.remove_prefix(1);
    const std::string_view name = inner.substr(0, inner.find_first_of("= /"));
    const bool known = std::find(kTagNames.begin(), kTagNames.end(), name) != kTagNames.end();
    return known ? close + 1 - at : 0;
}

std::size_t RichText::VisibleLength(std::string_view text, bool tags) {
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (const std::size_t tag = tags ? TagLength(text, i) : 0; tag > 0) {
            i += tag;
            continue;
        }
        i += CodePointBytes(text, i);
        ++count;
    }
    return count;
}

std::size_t RichText::PrefixBytes(std::string_view text, std::size_t count, bool tags) {
    std::size_t seen = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (const std::size_t tag = tags ? TagLength(text, i) : 0; tag > 0) {
            // Tags before the next character belong to it, closing ones to the last.
            if (seen == count && (count == 0 || text[i + 1] != '/')) break;
            i += tag;
            continue;
        }
        if (seen == count) break;
        i += CodePointBytes(text, i);
        ++seen;
    }
    return i;
}

}  // namespace engine
