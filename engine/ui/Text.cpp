/*
 * Removes the known style tags from a label's text to give what a reader sees, leaving other angle
 * brackets in place.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {
constexpr std::array<std::string_view, 6> kStyleTags{"b", "i", "size", "color", "material", "quad"};

bool IsStyleTag(std::string_view inner) {
    if (!inner.empty() && inner.front() == '/') inner.remove_prefix(1);
    // Cuts at the first delimiter, so "/size", "size=20" and "quad /" all yield a bare name. The
    // match is case-sensitive.
    const std::string_view name = inner.substr(0, inner.find_first_of("= /"));
    return std::find(kStyleTags.begin(), kStyleTags.end(), name) != kStyleTags.end();
}
}  // namespace

std::string Text::StripRichText(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string_view::npos && IsStyleTag(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        // An unclosed or unknown "<" is copied as text and scanning resumes right after it, so "a
        // < b <b>c</b>" gives "a < b c".
        shown += text[i++];
    }
    return shown;
}

std::string Text::displayedText() const {
    return supportRichText ? StripRichText(text) : text;
}

}  // namespace engine
