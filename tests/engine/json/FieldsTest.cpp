/*
 * Checks that structs describing their members in a static Fields() tuple can be read from JSON
 * and written back. Assets go through ReadAsset, which is strict and throws an AssetFormatError
 * naming the faulty place. Saved text goes through ReadJsonText, which ignores unknown members and
 * returns an empty result with a problem text on failure. ToJsonText writes the text directly, and
 * ToJson builds a tree whose dump serves as its reference.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"

namespace {

// An absent name is an error, while an absent count stays 1. Within includes both ends: a count of
// 0 or 99 is accepted, 100 is refused.
struct Prize {
    std::string name;
    int count = 1;

    static constexpr auto Fields() {
        return std::tuple{engine::RecordField{"name", &Prize::name}.Required(),
                          engine::RecordField{"count", &Prize::count}.Within(0, 99)};
    }
    friend bool operator==(const Prize&, const Prize&) = default;
};

struct Stage {
    std::string title = "untitled";
    double seconds = 4;
    bool skippable = false;
    std::vector<std::string> lines;
    std::vector<Prize> prizes;

    // The order of this tuple is the order of members in the written text, so moving an entry
    // changes the output that the tests compare.
    static constexpr auto Fields() {
        return std::tuple{engine::RecordField{"title", &Stage::title},
                          engine::RecordField{"seconds", &Stage::seconds}.Within(0.5, 60),
                          engine::RecordField{"skippable", &Stage::skippable},
                          engine::RecordField{"lines", &Stage::lines},
                          engine::RecordField{"prizes", &Stage::prizes}};
    }
    // Compares member by member, including each Prize, and is what lets the round trip be checked
    // with one comparison.
    friend bool operator==(const Stage&, const Stage&) = default;
};

// Every kind of field, for the writer that skips the JSON tree.
struct Mixed {
    int count = 0;
    float ratio = 0;
    double amount = 0;
    std::string text;
    std::filesystem::path file;
    std::vector<std::vector<int>> grid;
    std::map<std::string, Prize> byName;
    std::vector<Stage> stages;

    static constexpr auto Fields() {
        return std::tuple{engine::RecordField{"count", &Mixed::count},
                          engine::RecordField{"ratio", &Mixed::ratio},
                          engine::RecordField{"amount", &Mixed::amount},
                          engine::RecordField{"text", &Mixed::text},
                          engine::RecordField{"file", &Mixed::file},
                          engine::RecordField{"grid", &Mixed::grid},
                          engine::RecordField{"by name", &Mixed::byName},
                          engine::RecordField{"stages", &Mixed::stages}};
    }
};

Stage ReadStage(const std::string& json) {
    const engine::JsonAsset asset(json);
    return engine::ReadAsset<Stage>(asset.Root());
}

TEST(RecordFieldsTest, AnAssetFillsTheFieldsItNamesAndKeepsTheOtherDefaults) {
    const Stage stage =
        ReadStage(R"({"seconds": 2.5, "lines": ["a", "b"], "prizes": [{"name": "gem"}]})");
    EXPECT_EQ(stage.title, "untitled");
    EXPECT_EQ(stage.seconds, 2.5);
    EXPECT_EQ(stage.lines, (std::vector<std::string>{"a", "b"}));
    // The prize gives no count, so its default of 1 remains, just as the stage's title does.
    EXPECT_EQ(stage.prizes, (std::vector<Prize>{{"gem", 1}}));
}

TEST(RecordFieldsTest, AssetFaultsNameTheirExactPlace) {
    // The path comes first, with list elements counted from 0, and "root" stands in when the fault
    // is in the outermost object. Type and size are judged before the range: 1.5 lies within 0 to
    // 99 but is not whole, and 3000000000 exceeds an int, so neither gets the range message. In
    // the last case the closing brace after the comma is the 15th character, hence column 15.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"titel": "x"})", "root: unknown key 'titel'"},
        {R"({"title": 3})", "title: expected a string"},
        {R"({"seconds": "4"})", "seconds: expected a number"},
        {R"({"seconds": 0.1})", "seconds: must be from 0.5 to 60"},
        {R"({"skippable": 1})", "skippable: expected true or false"},
        {R"({"lines": ["a", null]})", "lines[1]: expected a string"},
        {R"({"prizes": [{"name": "a"}, {"count": 2}]})", "prizes[1].name: missing"},
        {R"({"prizes": [{"name": "a", "count": 100}]})", "prizes[0].count: must be from 0 to 99"},
        {R"({"prizes": [{"name": "a", "count": 1.5}]})",
         "prizes[0].count: expected a whole number"},
        {R"({"prizes": [{"name": "a", "count": 3000000000}]})", "prizes[0].count: is out of range"},
        {R"({"prizes": [{"name": "a", "extra": 1}]})", "prizes[0]: unknown key 'extra'"},
        {R"({"prizes": {}})", "prizes: expected a list"},
        {R"({"title": "x",})", "not valid JSON at line 1, column 15: expected a key"},
    };
    for (const auto& [json, message] : cases) {
        try {
            ReadStage(json);
            // Reached only when nothing was thrown; without it, faulty input that is accepted
            // would pass unnoticed.
            ADD_FAILURE() << json << " was read";
        } catch (const engine::AssetFormatError& error) {
            EXPECT_EQ(std::string(error.what()), message) << json;
        }
    }
}

TEST(RecordFieldsTest, WrittenTextReadsBackEqualAndSavedTextMayCarryLaterMembers) {
    Stage stage;
    stage.title = "Quote \" and ünïcode";
    stage.lines = {"one", ""};
    stage.prizes = {{"gem", 3}, {"crown", 0}};
    // Members that still hold their defaults are written too, and seconds keeps its fraction as
    // 4.0.
    const std::string text = engine::ToJsonText(stage);
    EXPECT_EQ(
        text,
        R"({"title":"Quote \" and ünïcode","seconds":4.0,"skippable":false,"lines":["one",""],)"
        R"("prizes":[{"name":"gem","count":3},{"name":"crown","count":0}]})");
    EXPECT_EQ(engine::ReadJsonText<Stage>(text), stage);

    EXPECT_EQ(engine::ReadJsonText<Stage>(R"({"title":"t","addedLater":[1]})")->title, "t");
    std::string problem;
    EXPECT_FALSE(engine::ReadJsonText<Stage>(R"({"prizes":[{"count":1}]})", &problem));
    EXPECT_EQ(problem, "prizes[0].name: missing");
    // 5000 nested lists must end in an ordinary problem text, so the depth is limited and does not
    // follow the input.
    EXPECT_FALSE(
        engine::ReadJsonText<Stage>(std::string(5000, '[') + std::string(5000, ']'), &problem));
    EXPECT_NE(problem.find("nested too deeply"), std::string::npos) << problem;
}

TEST(RecordFieldsTest, WrittenTextIsTheDumpOfTheJsonTreeByteForByte) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        std::string text;
        int count;
        double amount;
        float ratio;
    };
    // Covers what a hand-made writer easily gets wrong: escapes, control characters, negative
    // zero, the limits of int, very large and small numbers, and broken UTF-8. NaN and infinity
    // have no JSON form, and the tree's dump writes null for them. The last string passes its
    // length, 12, because a plain literal would end at the zero byte.
    const Case cases[] = {
        {"plain ASCII 0-9 ~", 0, 0, 0},
        {"", -1, -0.0, -0.0f},
        {"quote \" backslash \\ slash /", std::numeric_limits<int>::min(), 0.1, 0.1f},
        {"controls \b\f\n\r\t \x01 \x1f and DEL \x7f", std::numeric_limits<int>::max(), 1e300,
         3.4e38f},
        {"ünïcode € 𝄞", 42, 1e-7, 1e-7f},
        {"invalid \xff byte, cut \xe2\x82 sequence, lone \x80", 7, std::nan(""), 2.5f},
        {"overlong \xc0\xaf and surrogate \xed\xa0\x80", 8, inf, -std::numeric_limits<float>::infinity()},
        {std::string("nul \0 inside", 12), 9, 123456789.0, 1.0f},
    };
    for (const Case& c : cases) {
        Mixed mixed;
        mixed.count = c.count;
        mixed.ratio = c.ratio;
        mixed.amount = c.amount;
        mixed.text = c.text;
        mixed.file = "folder/" + c.text;
        mixed.grid = {{}, {c.count, 0}, {1}};
        // Text serves as a key here as well as a value, so keys need the same escaping. When
        // c.text is empty the first two keys coincide and the map keeps one of them; both writers
        // see the same map, so the comparison holds.
        mixed.byName = {{c.text, {c.text, c.count}}, {"", {"", 0}}, {"b\"", {"x", 1}}};
        // The second stage takes amounts such as 1e300, far outside 0.5 to 60: the range is
        // applied on reading, not on writing.
        mixed.stages = {Stage{}, Stage{c.text, c.amount, true, {c.text, "", "a"}, {{"p", 2}}}};
        // The dump uses no indentation, leaves non-ASCII characters unescaped and, with the
        // replace handler, puts U+FFFD where UTF-8 is invalid. The default handler would throw on
        // those cases instead.
        EXPECT_EQ(engine::ToJsonText(mixed),
                  engine::ToJson(mixed).dump(-1, ' ', false,
                                             nlohmann::ordered_json::error_handler_t::replace))
            << c.text;
    }
    // Empty lists, maps and strings are written out, not left off.
    EXPECT_EQ(engine::ToJsonText(Mixed{}),
              R"({"count":0,"ratio":0.0,"amount":0.0,"text":"","file":"","grid":[],"by name":{},)"
              R"("stages":[]})");
}

}  // namespace
