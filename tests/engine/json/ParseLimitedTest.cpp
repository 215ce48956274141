/*
 * Checks that parsing with a depth limit refuses text nested beyond JsonDocument::kMaxDepth and
 * otherwise gives what the library's own parse gives.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/json/JsonDocument.h"
#include "engine/json/ParseLimited.h"

namespace {

using Json = nlohmann::ordered_json;

// Nested(2, "1") is [[1]]; a depth of 0 gives just the inside.
std::string Nested(int depth, const std::string& inside = "") {
    return std::string(static_cast<std::size_t>(depth), '[') + inside +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST(ParseLimitedTest, RefusesOnlyWhatNestsDeeperThanTheLimitWhateverItsLength) {
    constexpr int kLimit = engine::JsonDocument::kMaxDepth;
    struct Case {
        std::string text;
        bool parsed;
    };
    const Case cases[] = {
        {R"({"wait":2.5})", true},
        {R"({"wait":)", false},
        {"", false},
        {Nested(kLimit - 1, "1"), true},
        {Nested(kLimit, "1"), true},
        {Nested(kLimit), true},
        {Nested(kLimit + 2), false},
        {Nested(kLimit + 1, "1"), false},
        {Nested(kLimit / 2) + std::string(kLimit, ' '), true},
        {"[" + Nested(kLimit / 2) + "," + Nested(kLimit + 1) + "]", false},
    };
    // Malformed and too deep texts both come back as a discarded value, not as an exception. The
    // last case puts a shallow array before the deep one, so depth has to be followed through
    // closing brackets, and the padded case shows that length alone refuses nothing.
    for (const Case& c : cases) {
        const Json parsed = engine::ParseLimited<Json>(c.text);
        EXPECT_EQ(!parsed.is_discarded(), c.parsed) << c.text.size() << " bytes: " << c.text;
        if (c.parsed) {
            EXPECT_EQ(parsed, Json::parse(c.text)) << c.text;
        }
    }
}

}  // namespace
