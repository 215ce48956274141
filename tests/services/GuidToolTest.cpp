/*
 * Checks how GuidTool::GetGuid creates, stores and reuses the id held under the preference key
 * "User ID". The fixture tests read or seed that key in the store directly, around their calls.
 * The install tests build an engine and a store of their own in each pass, so an id saved in one
 * pass is not in the store of the next.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/GuidTool.h"
#include "support/GameFixture.h"
#include "support/TestEngine.h"

namespace {

using GuidToolTest = testing_support::GameFixture;

bool IsGuidText(const std::string& id) {
    // Static, so the pattern is compiled once. It accepts lower-case hex digits only.
    static const std::regex kForm("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    return std::regex_match(id, kForm);
}

TEST_F(GuidToolTest, FirstReadStoresANewIdThatLaterReadsKeep) {
    // Without this, an id already in the store would be returned and the creation path would go
    // untested.
    ASSERT_FALSE(store.HasKey("User ID"));
    const std::string id = GuidTool::GetGuid();
    EXPECT_TRUE(IsGuidText(id)) << id;
    EXPECT_EQ(store.GetString("User ID"), id);
    EXPECT_EQ(GuidTool::GetGuid(), id);
    EXPECT_EQ(GuidTool::GetGuid(), id);
}

TEST_F(GuidToolTest, AStoredIdIsKeptAsItIsAndAnEmptyOneIsReplaced) {
    // Deliberately not in GUID form: a stored id has to come back without a format check.
    store.SetString("User ID", "id-from-an-older-build");
    EXPECT_EQ(GuidTool::GetGuid(), "id-from-an-older-build");

    store.SetString("User ID", "");
    const std::string id = GuidTool::GetGuid();
    EXPECT_TRUE(IsGuidText(id)) << id;
    EXPECT_EQ(store.GetString("User ID"), id);
}

TEST(GuidToolInstallsTest, EveryInstallGetsItsOwnId) {
    // Each install starts a fresh engine (and so the game's random source from its seed).
    std::set<std::string> ids;
    for (int install = 0; install < 20; ++install) {
        testing_support::TestEngine engine;
        engine::MemoryPreferenceStore store;
        engine::PlayerPrefs::Install(&store);
        ids.insert(GuidTool::GetGuid());
        // Detaches the store before it goes out of scope at the end of the pass.
        engine::PlayerPrefs::Install(nullptr);
    }
    // The set drops duplicates, so 20 entries mean no two installs shared an id, although the
    // game's random source restarted for each.
    EXPECT_EQ(ids.size(), 20u);
}

TEST(GuidToolInstallsTest, AReplayedRunDrawsTheSameIdFromTheGameRandomSource) {
    std::set<std::string> ids;
    // Set once outside the loop, so it holds across all three engines.
    GuidTool::UseGameRandom(true);
    for (int run = 0; run < 3; ++run) {
        testing_support::TestEngine engine;
        engine::MemoryPreferenceStore store;
        engine::PlayerPrefs::Install(&store);
        const std::string id = GuidTool::GetGuid();
        EXPECT_TRUE(IsGuidText(id)) << id;
        ids.insert(id);
        engine::PlayerPrefs::Install(nullptr);
    }
    // The setting is static and outlives this test; left on, it would give later install tests
    // repeated ids.
    GuidTool::UseGameRandom(false);
    EXPECT_EQ(ids.size(), 1u);
}

}  // namespace
