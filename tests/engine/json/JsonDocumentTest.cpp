/*
 * Checks JSON parsing from both sides: texts that must give a readable tree, and texts that must
 * be refused with an exact message. Parse returns a null pointer on failure and fills the error
 * string, so the reading tests stop at once and print that error. Values are then reached from
 * Root by key or index. The malformed texts form a table run through one parameterized test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/json/JsonDocument.h"
#include "support/ParamName.h"

namespace {

using engine::JsonDocument;

TEST(JsonDocumentTest, ReadsNestedValuesInOrder) {
    std::string error;
    auto document = JsonDocument::Parse(
        R"( {"a": [1, -2.5e1, true, null, {"k": "v"}], "b": {}, "c": [], "a": "second",
             "big": 12345678901234567890, "int": -9007199254740993} )",
        error);
    ASSERT_NE(document, nullptr) << error;
    const auto root = document->Root();
    ASSERT_TRUE(root.IsObject());
    // The repeated "a" stays a member of its own: a, b, c, a, big and int make six.
    EXPECT_EQ(root.size(), 6u);
    EXPECT_EQ(root.KeyAt(1), "b");
    const auto a = root.Find("a");  // the first of a repeated key
    ASSERT_EQ(a.size(), 5u);
    EXPECT_TRUE(a[0].IsInteger());
    EXPECT_EQ(a[0].AsInteger(), 1);
    // The spelling decides, not the value: -2.5e1 is the whole number -25, yet its fraction and
    // exponent keep it from being an integer.
    EXPECT_FALSE(a[1].IsInteger());
    EXPECT_DOUBLE_EQ(a[1].AsNumber(), -25);
    EXPECT_EQ(a[1].Text(), "-2.5e1");
    EXPECT_TRUE(a[2].AsBool());
    // A null that was written exists, while an index past the end or a missing key gives a value
    // that does not. Callers tell the two apart with Exists, not IsNull.
    EXPECT_TRUE(a[3].IsNull() && a[3].Exists());
    EXPECT_EQ(a[4].Find("k").Text(), "v");
    EXPECT_FALSE(a[5].Exists());
    EXPECT_TRUE(root.Find("b").IsObject());
    EXPECT_EQ(root.Find("c").size(), 0u);
    EXPECT_FALSE(root.Find("missing").Exists());
    EXPECT_FALSE(root.Find("big").IsInteger());  // too large for 64 bits: a plain number
    // This is -(2^53 + 1), which a double cannot hold: a reader going through double would return
    // -9007199254740992.
    EXPECT_EQ(root.Find("int").AsInteger(), -9007199254740993);
}

TEST(JsonDocumentTest, DecodesEscapesAndKeepsUtf8AsWritten) {
    std::string error;
    auto document = JsonDocument::Parse(
        R"(["tab\tquote\" slash\/ back\\", "\u00e9\u4f60\ud83d\ude00", "莉蕾", "\n"])", error);
    ASSERT_NE(document, nullptr) << error;
    const auto root = document->Root();
    EXPECT_EQ(root[0].Text(), "tab\tquote\" slash/ back\\");
    EXPECT_EQ(root[1].Text(), "é你😀");
    EXPECT_EQ(root[2].Text(), "莉蕾");
    EXPECT_EQ(root[3].Text(), "\n");
}

// Strings are scanned eight bytes at a time and decoded in place: escapes and multi-byte
// characters on either side of an eight-byte step, and the strings after a decoded one, read
// as written.
TEST(JsonDocumentTest, LongStringsWithEscapesAndMultiByteCharactersReadWhole) {
    std::string error;
    // In "0123456\n" seven plain bytes precede the backslash, so the escape's two bytes are the
    // eighth and ninth of the string.
    auto document = JsonDocument::Parse(
        R"({"a key longer than eight \"bytes\"": ["0123456\n89abcdef\u00e9ghijklmnop\\",)"
        R"( "บรรทัดหนึ่ง of the story, 12.", "1234567\"", "after", "\t\t\t\t\t\t\t\t\tx"]})",
        error);
    ASSERT_NE(document, nullptr) << error;
    const auto root = document->Root();
    EXPECT_EQ(root.KeyAt(0), "a key longer than eight \"bytes\"");
    const auto strings = root[0];
    EXPECT_EQ(strings[0].Text(), "0123456\n89abcdef\u00e9ghijklmnop\\");
    EXPECT_EQ(strings[1].Text(), "บรรทัดหนึ่ง of the story, 12.");
    EXPECT_EQ(strings[2].Text(), "1234567\"");
    EXPECT_EQ(strings[3].Text(), "after");
    EXPECT_EQ(strings[4].Text(), std::string(9, '\t') + "x");
}

TEST(JsonDocumentTest, IntegersReadExactlyUpToSixtyFourBits) {
    std::string error;
    auto document = JsonDocument::Parse(
        "[999999999999999999, 9223372036854775807, -9223372036854775808, 9223372036854775808, -0]",
        error);
    ASSERT_NE(document, nullptr) << error;
    const auto root = document->Root();
    // Eighteen digits fit whatever they are; at nineteen the value decides. The negative side
    // reaches one further, so 9223372036854775808 is an integer only with its minus sign and
    // otherwise reads as the double 2^63.
    EXPECT_EQ(root[0].AsInteger(), 999999999999999999);
    EXPECT_EQ(root[1].AsInteger(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(root[2].AsInteger(), std::numeric_limits<std::int64_t>::min());
    EXPECT_FALSE(root[3].IsInteger());
    EXPECT_DOUBLE_EQ(root[3].AsNumber(), 9223372036854775808.0);
    EXPECT_TRUE(root[4].IsInteger());
    EXPECT_EQ(root[4].AsNumber(), 0);
}

// A text to refuse and the whole message it must give. The text ends at its first zero byte, so no
// case can contain one.
struct Malformed {
    const char* text;
    const char* error;
};

class JsonErrorTest : public ::testing::TestWithParam<Malformed> {};

TEST_P(JsonErrorTest, SaysWhereAndWhat) {
    std::string error;
    EXPECT_EQ(JsonDocument::Parse(GetParam().text, error), nullptr);
    EXPECT_EQ(error, GetParam().error);
}

// Lines and columns count from 1. In the second line of the "b" 2 case a space, "b" and another
// space fill columns 1 to 5, so the offending 2 is at 6. A text that ends too early is reported
// one past its last character, as [1, 2 at column 6. A number out of range is reported at its
// first character, and a cut-off UTF-8 sequence at its first byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonErrorTest,
    ::testing::Values(
        Malformed{"", "line 1, column 1: unexpected end of the text"},
        Malformed{"{\"a\": 1,\n \"b\" 2}", "line 2, column 6: expected ':'"},
        Malformed{"[1, 2", "line 1, column 6: expected ',' or ']'"},
        Malformed{"{\"a\": 1,}", "line 1, column 9: expected a key"},
        Malformed{"[01]", "line 1, column 3: expected ',' or ']'"},
        Malformed{"[1.]", "line 1, column 4: bad number"},
        Malformed{"[tru]", "line 1, column 2: expected a value"},
        Malformed{"\"open", "line 1, column 6: unterminated string"},
        Malformed{"\"a\tb\"", "line 1, column 3: control character in a string"},
        Malformed{"\"\\x\"", "line 1, column 3: unknown escape"},
        Malformed{"\"\\ud83d\"", "line 1, column 8: high surrogate without its low half in \\u"},
        Malformed{"\"\\u12g4\"", "line 1, column 6: \\u needs four hex digits"},
        Malformed{"{} {}", "line 1, column 4: unexpected text after the value"},
        Malformed{"[1e400]", "line 1, column 2: number out of range"},
        Malformed{"[-2.5e999]", "line 1, column 2: number out of range"},
        // UTF-8: a stray continuation byte, a truncated sequence, an overlong
        // form, an encoded surrogate, a code point above U+10FFFF, in a key too.
        Malformed{"\"ab\x80\"", "line 1, column 4: invalid UTF-8 in a string"},
        Malformed{"[\"\xe4\xbd\"]", "line 1, column 3: invalid UTF-8 in a string"},
        Malformed{"\"\xc0\xaf\"", "line 1, column 2: invalid UTF-8 in a string"},
        Malformed{"\"\xed\xa0\x80\"", "line 1, column 2: invalid UTF-8 in a string"},
        Malformed{"\"\xf4\x90\x80\x80\"", "line 1, column 2: invalid UTF-8 in a string"},
        Malformed{"{\"\xff\": 1}", "line 1, column 3: invalid UTF-8 in a string"},
        // A stop past the first eight bytes of a string.
        Malformed{"\"abcdefghijklmnop\x80\"", "line 1, column 18: invalid UTF-8 in a string"},
        Malformed{"\"abcdefghijk\tl\"", "line 1, column 13: control character in a string"},
        Malformed{"\"abcdefghijklmno\\q\"", "line 1, column 18: unknown escape"},
        // A decoded "\n" is no line break of the text.
        Malformed{"[\"a\\nb\\nc\",\n 1 2]", "line 2, column 4: expected ',' or ']'"},
        // Columns count characters: "你好" is two, whatever its bytes.
        Malformed{"[\"你好\",\n \"你好\\n\xff\"]", "line 2, column 7: invalid UTF-8 in a string"}),
    [](const auto& info) { return testing_support::ParamName(info.index, info.param.error); });

// JSON has no limit on exponents; a number too small for a double is 0, as other readers say.
TEST(JsonDocumentTest, NumbersTooSmallForADoubleReadAsZero) {
    std::string error;
    auto document =
        JsonDocument::Parse("[1e-400, -1e-400, 0.0000e-99999, 12.5e-330, 4.9e-324]", error);
    ASSERT_NE(document, nullptr) << error;
    const auto root = document->Root();
    // 12.5e-330 is 1.25e-329, far below the smallest subnormal of about 4.9e-324.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(root[i].AsNumber(), 0) << root[i].Text();
    // -0.0 == 0 holds, so the loop above cannot see the sign; signbit shows that underflow keeps
    // it.
    EXPECT_TRUE(std::signbit(root[1].AsNumber()));
    EXPECT_GT(root[4].AsNumber(), 0);  // the smallest subnormal still reads as itself
}

TEST(JsonDocumentTest, RefusesNestingDeeperThanAnyAsset) {
    std::string error;
    // None of these brackets is closed, so a parser that read to the end would complain about the
    // missing rest. The depth message shows that it stopped on the way down.
    EXPECT_EQ(JsonDocument::Parse(std::string(100000, '['), error), nullptr);
    EXPECT_NE(error.find("nested too deeply"), std::string::npos) << error;
    EXPECT_NE(JsonDocument::Parse(std::string(100, '[') + std::string(100, ']'), error), nullptr);
}

}  // namespace
