#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/tween/RichText.h"

namespace {

using engine::RichText;

TEST(RichText, CountsCodePointsAndSkipsKnownTagsOnly) {
    EXPECT_EQ(RichText::VisibleLength("h\xC3\xA9llo", true), 5u);  // é is two bytes
    EXPECT_EQ(RichText::VisibleLength("\xE6\x98\xBE\xE7\xA4\xBA", true), 2u);
    EXPECT_EQ(RichText::VisibleLength("<color=#ff0000>Hi</color> you", true), 6u);
    EXPECT_EQ(RichText::VisibleLength("<b><size=40>A</size></b>", true), 1u);
    EXPECT_EQ(RichText::VisibleLength("a < b > c", true), 9u);    // no tag name after <
    EXPECT_EQ(RichText::VisibleLength("<bogus>x", true), 8u);     // not a rich-text tag
    EXPECT_EQ(RichText::VisibleLength("<color=red", true), 10u);  // never closed
    EXPECT_EQ(RichText::VisibleLength("<b>x</b>", false), 8u);    // rich text off
    EXPECT_EQ(RichText::VisibleLength("\xC3", true), 1u);         // a broken sequence
}

TEST(RichText, PrefixNeverSplitsACodePointOrATag) {
    struct Case {
        std::string_view text;
        std::size_t count;
        bool tags;
        std::string_view prefix;
    };
    const Case cases[] = {
        {"<b>Hi</b>!", 0, true, ""},
        {"<b>Hi</b>!", 1, true, "<b>H"},
        {"<b>Hi</b>!", 2, true, "<b>Hi</b>"},  // the closing tag comes with the last letter
        {"<b>Hi</b>!", 3, true, "<b>Hi</b>!"},
        {"<b>Hi</b>!", 9, true, "<b>Hi</b>!"},
        {"A<color=#00ff00>B</color>", 1, true, "A"},  // an opening tag waits for its letter
        {"\xE6\x98\xBE\xE7\xA4\xBA", 1, true, "\xE6\x98\xBE"},
        {"<b>x</b>", 2, false, "<b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + std::to_string(c.count));
        EXPECT_EQ(c.text.substr(0, RichText::PrefixBytes(c.text, c.count, c.tags)), c.prefix);
    }
}

}  // namespace
