#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/JsonAsset.h"
#include "support/TempFolder.h"

namespace {

using engine::AssetFormatError;
using engine::AssetNode;
using engine::JsonAsset;

std::string FailureOf(const AssetNode& node) {
    try {
        node.Fail("bad");
    } catch (const AssetFormatError& error) {
        return error.what();
    }
    return "no failure";
}

// Every way down to a value spells its place: members by key after a dot, elements by index,
// whether reached by name, through Items or through Members, and from a node copied away from
// the ones it came from.
TEST(AssetNodeTest, EveryNodeNamesItsPlaceWhicheverWayItWasReached) {
    const JsonAsset asset(R"({"a": [{"b": {"": [1, {"c": true}]}}], "d": {"e": 2}, "e": 3})");
    const AssetNode root = asset.Root();
    const AssetNode deep = root["a"].Items()[0]["b"][""].Items()[1]["c"];
    const AssetNode viaMembers = root.Members()[1].second.Members()[0].second;
    std::vector<AssetNode> kept;
    for (const AssetNode& item : root["a"].Items()) kept.push_back(item);
    const std::pair<const AssetNode*, const char*> cases[] = {
        {&root, ""},
        {&deep, "a[0].b.[1].c"},
        {&viaMembers, "d.e"},
        {&kept[0], "a[0]"},
    };
    for (const auto& [node, path] : cases) {
        EXPECT_EQ(node->path(), path);
        EXPECT_EQ(FailureOf(*node), std::string(*path == '\0' ? "root" : path) + ": bad");
    }
    EXPECT_TRUE(deep.Bool());
    EXPECT_EQ(root["e"].Int(), 3);

    const JsonAsset list(R"([[0, {"x": "y"}]])");
    EXPECT_EQ(list.Root().Items()[0].Items()[1]["x"].path(), "[0][1].x");
    try {
        list.Root().Items()[0].Items()[1]["missing"];
        ADD_FAILURE() << "a missing member was found";
    } catch (const AssetFormatError& error) {
        EXPECT_EQ(std::string(error.what()), "[0][1].missing: missing");
    }
}

}  // namespace

namespace {

// A file reads whole, however its size compares with what the folder says of it; a missing
// file or a folder reads as nothing.
TEST(JsonAssetFileTest, ReadsWholeFilesAndNothingOfAFolderOrAMissingFile) {
    const testing_support::TempFolder folder;
    const std::string large(100'000, 'x');
    const std::pair<const char*, std::string> files[] = {
        {"empty.json", ""}, {"small.json", "{\"a\": 1}"}, {"large.json", large}};
    for (const auto& [name, text] : files) {
        std::ofstream(folder / name, std::ios::binary) << text;
        EXPECT_EQ(JsonAsset::ReadText(folder / name), text) << name;
    }
    EXPECT_EQ(JsonAsset::ReadText(folder / "missing.json"), std::nullopt);
    EXPECT_EQ(JsonAsset::ReadText(folder.Path()), std::nullopt);
    // A file of the proc file system says it is empty and is not.
    EXPECT_NE(JsonAsset::ReadText("/proc/self/status").value_or("").find("Name:"),
              std::string::npos);
}

}  // namespace
