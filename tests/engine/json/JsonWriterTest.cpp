/*
 * Holds the JSON writer to the output of nlohmann::json, byte for byte: each test writes a value
 * with JsonWriter and compares the text with the library's own dump of the same value. Strings and
 * single numbers go through the static Append functions, nested values through a chain of calls on
 * a writer. No expected text is spelled out for strings and numbers, so the library's choices are
 * the specification.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/json/JsonWriter.h"

namespace {

using Json = nlohmann::ordered_json;
using engine::JsonWriter;

// What the library writes for the value, with invalid UTF-8 replaced.
std::string Dumped(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The result includes the surrounding quotes, since the dump it is compared with has them.
std::string Written(std::string_view text) {
    std::string out;
    JsonWriter::AppendString(out, text);
    return out;
}

TEST(JsonWriterTest, StringsAreEscapedAndInvalidUtf8ReplacedAsTheLibraryDoes) {
    // The string with a zero byte needs its length, 4 + 1 + 7 = 12, or it would end at that byte.
    // The "edges" row holds the first and last characters of the encoded lengths and the
    // neighbours of the surrogate gap. In "cut before ASCII" the byte after the cut must survive,
    // and the quote there must still be escaped.
    const std::string cases[] = {
        "",
        "plain ASCII, punctuation ~!@#$%^&*()_+{}|:<>?",
        "quote \" backslash \\ slash /",
        "controls \b\f\n\r\t \x01 \x1f, DEL \x7f",
        std::string("nul \0 inside", 12),
        "two bytes \xc3\xa9, three \xe2\x82\xac, four \xf0\x9d\x84\x9e, Thai \xe0\xb8\x81",
        "edges \xc2\x80 \xdf\xbf \xe0\xa0\x80 \xed\x9f\xbf \xee\x80\x80 \xf0\x90\x80\x80 \xf4\x8f\xbf\xbf",
        "invalid \xff\xfe bytes",
        "lone continuation \x80 and \xbf",
        "cut at the end \xe2\x82",
        "cut before ASCII \xe2\x82x and \xf0\x9d\x84\"",
        "overlong \xc0\xaf \xc1\xbf \xe0\x80\xaf \xf0\x80\x80\xaf",
        "surrogates \xed\xa0\x80 \xed\xbf\xbf",
        "past U+10FFFF \xf4\x90\x80\x80 \xf5\x80\x80\x80",
        "valid \xc3\xa9 then invalid \xff then escape \n and valid \xe2\x82\xac",
        "\xc3",
        "\xff",
    };
    for (const std::string& text : cases) {
        EXPECT_EQ(Written(text), Dumped(Json(text))) << text;
    }
}

TEST(JsonWriterTest, EveryShortByteSequenceReadsAsTheLibraryReadsIt) {
    // Every pair of bytes, and a lead byte with every second byte before a third and a fourth
    // that may or may not continue it, between plain letters.
    const unsigned char continuing[] = {0x7f, 0x80, 0x8f, 0x90, 0x9f, 0xa0, 0xbf, 0xc0};
    for (unsigned first = 0; first < 256; ++first) {
        for (unsigned second = 0; second < 256; ++second) {
            std::string text = "a";
            text += static_cast<char>(first);
            text += static_cast<char>(second);
            ASSERT_EQ(Written(text), Dumped(Json(text))) << first << " " << second;
            // A byte below 0xe0 leads a sequence of two bytes at most, so the pair has already
            // covered it. The other 32 values go on to 32 * 256 * 8 * 3 = 196608 longer texts.
            if (first < 0xe0) continue;
            // 0x7f and 0xc0 lie just outside the continuation range 0x80 to 0xbf, the other values
            // inside it. The narrower bounds that some leads set hold for the second byte only, so
            // 0x90 may follow here even after 0xf4.
            for (unsigned char third : continuing) {
                for (unsigned char fourth : {0x41, 0x80, 0xbf}) {
                    std::string longer = text;
                    longer += static_cast<char>(third);
                    longer += static_cast<char>(fourth);
                    // A plain letter at the end shows whether the writer resumes at the right byte
                    // after a bad sequence.
                    longer += 'z';
                    ASSERT_EQ(Written(longer), Dumped(Json(longer)))
                        << first << " " << second << " " << unsigned{third} << " "
                        << unsigned{fourth};
                }
            }
        }
    }
}

TEST(JsonWriterTest, NumbersReadAsTheLibraryWritesThem) {
    const double inf = std::numeric_limits<double>::infinity();
    // Whole doubles keep a fraction, so 2.0 is not written as 2, and NaN and the infinities become
    // null, as JSON has no spelling for them. 0.1f widened to double is no longer 0.1 and must
    // show its extra digits. The rounded value is 2000 / 1000, exactly 2.
    const double doubles[] = {0.0,
                              -0.0,
                              2.0,
                              -1.5,
                              5.583,
                              0.017,
                              0.1,
                              static_cast<double>(0.1f),
                              1.0 / 3.0,
                              1e-7,
                              1e-5,
                              0.0001,
                              123456789.0,
                              1e15,
                              1e16,
                              1e21,
                              123456789012345680000.0,
                              1e300,
                              std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::min(),
                              std::numeric_limits<double>::denorm_min(),
                              std::round(2.0004 * 1000) / 1000,
                              std::nan(""),
                              inf,
                              -inf};
    for (const double value : doubles) {
        std::string out;
        JsonWriter::AppendNumber(out, value);
        EXPECT_EQ(out, Dumped(Json(value))) << value;
    }
    // The explicit type picks the integer overload. The minimum is the value whose negation does
    // not fit in 64 bits.
    for (const std::int64_t value : {std::int64_t{0}, std::int64_t{-7}, std::int64_t{86400},
                                     std::numeric_limits<std::int64_t>::min(),
                                     std::numeric_limits<std::int64_t>::max()}) {
        std::string out;
        JsonWriter::AppendNumber(out, value);
        EXPECT_EQ(out, Dumped(Json(value))) << value;
    }
}

TEST(JsonWriterTest, NestedValuesAreSeparatedAsTheLibraryWritesThem) {
    std::string out;
    JsonWriter json(out);
    // The calls name no commas or colons: the writer places them. Inside an object each value
    // needs its Key first, or Member for both at once; End closes the innermost open object or
    // array, whichever it is.
    json.Object()
        .Member("empty", Json::array())
        .Key("list")
        .Array()
        .Value(1)
        .Value(2.5)
        .Object()
        .End()
        .Array()
        .End()
        .Value(nullptr)
        .Value("x\ty")
        .End()
        .Key("inner")
        .Object()
        .Member("on", true)
        .Member("off", false)
        .Key("deeper")
        .Array()
        .Array()
        .Value(std::string("a"))
        .End()
        .End()
        .End()
        .Member("last", -3)
        .End();
    const Json expected = Json::parse(
        R"({"empty":[],"list":[1,2.5,{},[],null,"x\ty"],"inner":{"on":true,"off":false,)"
        R"("deeper":[["a"]]},"last":-3})");
    EXPECT_EQ(out, Dumped(expected));

    // A value of the library's own, as read from outside: unsigned and negative integers,
    // doubles, strings with escapes, members in their order.
    const Json parsed = Json::parse(
        R"({"z":18446744073709551615,"a":[-9223372036854775808,0.5,1E3,"\u00e9\"\\"],)"
        R"("m":{"k":[{}],"n":null},"b":true})");
    // 18446744073709551615 is 2^64 - 1, which a signed 64-bit integer cannot hold, so a library
    // value must keep its unsigned kind. The writer here is a temporary, and the text stays in the
    // string it was given.
    std::string copied;
    JsonWriter(copied).Array().Value(parsed).Value(Json()).End();
    EXPECT_EQ(copied, "[" + Dumped(parsed) + ",null]");
}

}  // namespace
