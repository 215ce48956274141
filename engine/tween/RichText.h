#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// Counting and cutting label text by what a reader sees: UTF-8 code points, with the style tags
// a text label reads (<b>, <i>, <size=..>, <color=..>, <material=..>, <quad ../> and their
// closing forms) counting as nothing.
class RichText {
public:
    // The byte length of the style tag at `at`, or 0 when none starts there.
    static std::size_t TagLength(std::string_view text, std::size_t at);
    // Visible characters of `text`; without `tags` every code point counts.
    static std::size_t VisibleLength(std::string_view text, bool tags);
    // The byte length of the prefix holding the first `count` visible characters. It never
    // splits a code point or a tag, and takes in the closing tags right after the last character.
    static std::size_t PrefixBytes(std::string_view text, std::size_t count, bool tags);
};

}  // namespace engine
