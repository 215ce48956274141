/*
 * Loads the end-of-content scene in a test engine and checks its two panels: the one that ends the
 * chapter, and the row of series tiles behind its more-stories button. A test that needs tiles
 * calls Serve first, which publishes a catalogue and waits for its download, and then Enter, which
 * loads the scene and fills panel. From there it presses buttons, mostly by calling their
 * handlers, runs frames until timers and requests are done, and reads the outcome from the panels,
 * the server's request list and the recorded SDK calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "content/ContentPack.h"
#include "economy/IAPController.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sdk/Sdks.h"
#include "engine/ui/ScreenReader.h"
#include "services/download/DownloadGitAssets.h"
#include "shell/base/save/DataManager.h"
#include "shell/base/ui/UIManager.h"
#include "story/ToBeContinuedPanel.h"
#include "story/moreseries/MoreSeriesPanel.h"
#include "support/LocalHttpServer.h"
#include "support/TempFolder.h"
#include "support/TestEngine.h"

namespace {

using engine::Sdks;
using GitDownloadAssets::DownloadGitAssets;
using MoreSeries::EpItem;
using MoreSeries::MoreSeriesPanel;

// A panel that only opens and closes.
class PlainPanel : public UIBase {
public:
    void Init() override {}
};

// One catalogue entry. The name also gives the picture file names, storeURL is what the download
// button opens, and trackingURL is what selecting the tile fetches.
struct Series {
    std::string epName;
    std::string storeURL;
    std::string trackingURL;
};

// Builds the catalogue text: one object whose "datas" array keeps the order of the input, which
// the tile order test relies on. An empty list gives an empty array.
std::string Catalogue(const std::vector<Series>& series) {
    nlohmann::json datas = nlohmann::json::array();
    for (const Series& s : series) {
        // The JSON library makes an object of a braced list when each element is a pair that
        // starts with a string, so this adds one object and not a nested array. For "alpha" the
        // pictures become alpha.png and alpha_bg.png.
        datas.push_back({{"epName", s.epName},
                         {"imageFile", {{"fileName", s.epName + ".png"}, {"md5", "1"}}},
                         {"bjFile", {{"fileName", s.epName + "_bg.png"}, {"md5", "1"}}},
                         {"Google_URL", s.storeURL},
                         {"Google_GetURL", s.trackingURL}});
    }
    return nlohmann::json{{"datas", datas}}.dump();
}

// The content pack's end-of-content scene, with the catalogue a loopback server hands the
// downloader (its pictures are not served, so the tiles show their names).
class EndOfContentTest : public ::testing::Test {
protected:
    // Members are built in the order of their declaration, so pack, declared before engine,
    // already exists when engine takes its scenes.
    EndOfContentTest() : engine(pack.Scenes()) {
        pack.Load(ContentPack::DefaultDataDir());
        // The store is installed ahead of ReadData, so the saved data is handled against this
        // fixture's own memory store.
        engine::PlayerPrefs::Install(&store);
        engine->DeviceInfo().persistentDataPath = data.Path();
        DataManager::ReadData();
        // Both live on across the scene loads, like the first scene's shell.
        auto* shell = engine::GameObject::Create("IAPController");
        engine::GameObject::DontDestroyOnLoad(shell);
        shell->AddComponent<IAPController>()->products = pack.Store().products;
        auto* overlay = engine::GameObject::Create("Overlay");
        engine::GameObject::DontDestroyOnLoad(overlay);
        auto* manager = overlay->AddComponent<UIManager>();
        // Takes the place of the level-complete panel. It starts inactive, so the tests that later
        // find a PlainPanel take that as proof that the chapter was ended.
        auto* wins = engine::GameObject::Create("GameWinsPanle", &overlay->transform());
        wins->SetActive(false);
        manager->UIGroup.emplace_back(wins->AddComponent<PlainPanel>());
        manager->Init(nullptr);
    }
    // This body runs before the members are destroyed, so PlayerPrefs lets go of the store while
    // the store still exists.
    ~EndOfContentTest() override { engine::PlayerPrefs::Install(nullptr); }

    // Must run before Enter in a test that expects tiles. It returns void because the ASSERT
    // macros need that in a helper.
    void Serve(const std::vector<Series>& series) {
        server.AddFile(DownloadGitAssets::kCatalogueFile, Catalogue(series));
        DownloadGitAssets::Configure(server.Url(""));
        DownloadGitAssets& downloads = DownloadGitAssets::Load();
        ASSERT_TRUE(WaitFor([&] { return downloads.isLoadingEnd; }));
    }
    // Answers come from the network: frames run until the condition holds, for a few seconds
    // of real time at most.
    bool WaitFor(const std::function<bool()>& condition) {
        // The steady clock keeps the limit independent of changes to the system time. The
        // condition is tested before the limit, so one that already holds returns true without
        // running a frame.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            engine.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Loads the scene and gives it two frames before looking for the panel. Tests read panel only
    // after this call; until then it is null.
    void Enter() {
        engine->Scenes().LoadScene(ContentPack::kEndOfContentScene);
        engine.Step(2);
        panel = engine->FindObjectOfType<MoreSeriesPanel>(true);
        ASSERT_NE(panel, nullptr);
    }
    // Walks the children of the tile row, not epItems, so the names come in the order of the
    // hierarchy. Each child must carry an EpItem, since the result is used unchecked.
    std::vector<std::string> TileNames() const {
        std::vector<std::string> names;
        for (const auto& child : panel->itemParent->gameObject().children()) {
            names.push_back(child->GetComponent<EpItem>()->epName);
        }
        return names;
    }
    // Counts exact matches. Recorded paths start with a slash, while Url is given the path without
    // one: Url("track/alpha") is counted as "/track/alpha".
    std::size_t Fetched(const std::string& path) const {
        const auto requests = server.Requests();
        return static_cast<std::size_t>(std::count(requests.begin(), requests.end(), path));
    }
    // Waits until no request is under way, then runs one more frame for work that the last answer
    // set off. Request counts are read after this, as an earlier look could miss a fetch that has
    // not arrived.
    void Settle() {
        EXPECT_TRUE(WaitFor([] { return engine::HttpClient::Current().InFlight() == 0; }));
        engine.Step();
    }

    // Destruction runs in reverse, so engine goes first, while the pack, store, server and folder
    // it was used with still exist.
    testing_support::TempFolder data;
    testing_support::LocalHttpServer server;
    engine::MemoryPreferenceStore store;
    ContentPack pack;
    testing_support::TestEngine engine;
    MoreSeriesPanel* panel = nullptr;
};

// "corvane" is served second and must be shown first, while "alpha" and "beta" keep their order
// behind it. It is also the tile selected on entry, with the play button in place of the download
// button.
TEST_F(EndOfContentTest, ThisGamesSeriesComesFirstAndEachOtherTileIsTrackedOncePerSelection) {
    Serve({{"alpha", "https://store.example.com/alpha", server.Url("track/alpha")},
           {"corvane", "https://store.example.com/corvane", server.Url("track/corvane")},
           {"beta", "https://store.example.com/beta", server.Url("track/beta")}});
    Enter();
    EXPECT_EQ(TileNames(), (std::vector<std::string>{"corvane", "alpha", "beta"}));
    ASSERT_TRUE(panel->selectEpItem);
    EXPECT_EQ(panel->selectEpItem->epName, "corvane");
    EXPECT_TRUE(panel->playButton->gameObject().activeSelf());
    EXPECT_FALSE(panel->downloadButton->gameObject().activeSelf());

    Sdks::Calls().Clear();
    // Finds a tile by name, or gives null. The cast makes both returns the same type, which a
    // lambda with a deduced return type needs.
    const auto tile = [this](const char* name) {
        for (const auto& item : panel->epItems) {
            if (item->epName == name) return item.Get();
        }
        return static_cast<EpItem*>(nullptr);
    };
    tile("alpha")->ClickButton();
    tile("alpha")->ClickButton();  // the selected tile again: nothing more
    Settle();
    EXPECT_EQ(Fetched("/track/alpha"), 1u);
    EXPECT_FALSE(panel->playButton->gameObject().activeSelf());
    EXPECT_TRUE(panel->downloadButton->gameObject().activeSelf());
    panel->DownloadButton();
    tile("beta")->ClickButton();
    // Selecting "beta" in between makes this a real change of selection, so the count of zero
    // below cannot come from the rule that a repeated tap does nothing.
    tile("corvane")->ClickButton();
    Settle();
    EXPECT_EQ(Fetched("/track/beta"), 1u);
    EXPECT_EQ(Fetched("/track/corvane"), 0u) << "this game's series is not tracked";
    // Four tile clicks and one press of the download button leave a single opened address, that of
    // the tile selected at the time: selecting a tile opens nothing by itself.
    const auto opened = Sdks::Calls().Calls("app.open_url");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args["url"], "https://store.example.com/alpha");
}

TEST_F(EndOfContentTest, ATileWithHostileLinksNeitherFetchesNorOpensThem) {
    Serve({{"corvane", "https://store.example.com/corvane", ""},
           {"evil", "javascript:alert(1)", "file:///etc/passwd"},
           {"sly", "intent://open#Intent;end", "//no-scheme.example.com/track"}});
    Enter();
    engine::LogCapture log;
    Sdks::Calls().Clear();
    // Loading the catalogue has already made requests, so the check compares with this count
    // instead of with zero.
    const auto before = server.Requests().size();
    for (const auto& item : panel->epItems) {
        if (item->epName == "corvane") continue;
        item->ClickButton();
        panel->DownloadButton();
    }
    Settle();
    EXPECT_EQ(server.Requests().size(), before);
    EXPECT_EQ(Sdks::Calls().Count("app.open_url"), 0u);
    // The two messages tell the paths apart: "not fetched" concerns the tracking address on
    // selection, "not opened" the store address behind the download button.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "is not a web address; it is not fetched"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "is not a web address; it is not opened"));
}

// Serve is not called, so the tile row is empty. The more-stories button then leaves the tile
// panel closed and goes straight to the level-complete panel.
TEST_F(EndOfContentTest, WithoutACatalogueMoreStoriesEndsTheChapterAtOnce) {
    Enter();
    EXPECT_TRUE(panel->epItems.empty());
    auto* screen = engine->FindObjectOfType<ToBeContinuedPanel>();
    Sdks::Calls().Clear();
    screen->NewGameURLButton();
    engine.RunFor(0.5);
    EXPECT_TRUE(engine->FindObjectOfType<PlainPanel>() != nullptr) << "the level-complete panel";
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_EQ(Sdks::Calls().Calls("analytics.design").at(0).args["id"], "To Start Scene");
}

TEST_F(EndOfContentTest, ContinueResetsTheLooksButTheNecklaceSavesAndEndsTheChapter) {
    Enter();
    PlayerData& player = *DataManager::_playerData;
    player.outfitIndex = 3;
    player.hairIndex = 2;
    player.hairColorIndex = 1;
    player.makeupIndex = 4;
    player.necklaceIndex = 2;
    // Raising the click event also covers the wiring from the button to its handler, which a
    // direct call would skip.
    engine->FindObjectOfType<ToBeContinuedPanel>()->continueButton->onClick.Raise();
    EXPECT_EQ(player.outfitIndex, 0);
    EXPECT_EQ(player.hairIndex, 0);
    EXPECT_EQ(player.hairColorIndex, 0);
    EXPECT_EQ(player.makeupIndex, 0);
    EXPECT_EQ(player.necklaceIndex, 2);
    // Reads the stored text back, so the check covers what was saved and not just the object in
    // memory.
    const auto saved = nlohmann::json::parse(engine::PlayerPrefs::GetString("PlayerData", "{}"));
    EXPECT_EQ(saved["outfitIndex"], 0);
    EXPECT_EQ(saved["necklaceIndex"], 2);
    EXPECT_TRUE(engine->FindObjectOfType<PlainPanel>() != nullptr) << "the level-complete panel";
}

TEST_F(EndOfContentTest, TheTipThanksOnlyAfterAPurchaseAndItsHookLeavesWithTheScreen) {
    Enter();
    ASSERT_TRUE(engine.RunUntil([] { return Sdks::Store().IsInitialized(); }, 120));
    auto* screen = engine->FindObjectOfType<ToBeContinuedPanel>();
    // The script holds one entry, a declined purchase. The first pass of the loop uses it up and
    // expects no tip panel; the second has no entry left and succeeds.
    Sdks::LocalStore().settings.purchases = {
        engine::LocalInAppStore::PurchaseScript{engine::StoreStatus::Failed, "Declined", true}};
    for (bool bought : {false, true}) {
        SCOPED_TRACE(bought ? "bought" : "failed");
        screen->CoffeeButton();
        engine.RunFor(0.5);
        EXPECT_EQ(screen->coffeePanel->activeSelf(), bought);
    }
    screen->ChrresButton();
    EXPECT_FALSE(screen->coffeePanel->activeSelf());

    engine->Scenes().LoadScene("Loading");
    engine.Step(2);
    // The controller outlives the scene change because its object is marked DontDestroyOnLoad, so
    // a hook that the screen failed to remove would still be listed here.
    EXPECT_TRUE(IAPController::IAP()->KRV_Coffee.Empty());
}

// Three tiles fit the view, and still the view's bar shows, at its start: the player sees at
// once that the row can scroll.
TEST_F(EndOfContentTest, MoreStoriesShowsTheTileViewsScrollBarEvenWhenTheTilesFit) {
    Serve({{"alpha", "https://store.example.com/alpha", ""},
           {"corvane", "https://store.example.com/corvane", ""},
           {"beta", "https://store.example.com/beta", ""}});
    Enter();
    engine->FindObjectOfType<ToBeContinuedPanel>()->NewGameURLButton();
    engine.RunFor(0.5);
    // Collects the bars from what the screen reader reports, so the test sees what is shown and
    // not only what the scene contains.
    std::vector<engine::ScreenItem> bars;
    for (const engine::ScreenItem& item : engine::ScreenReader::Read()) {
        if (item.kind == engine::ScreenItem::Kind::Scrollbar) bars.push_back(item);
    }
    ASSERT_EQ(bars.size(), 1u) << engine::ScreenReader::Describe();
    EXPECT_EQ(bars[0].path, "ToBeContinued/MoreSeriesPanel/TileScrollbar");
    EXPECT_EQ(bars[0].value, 0);
    // The size is the share of the row in view: 1 means that all three tiles fit.
    EXPECT_FLOAT_EQ(panel->itemView->horizontalScrollbar->size(), 1) << "every tile shows";
}

// The address keeps its plus sign, while the subject is percent-escaped: a space becomes %20 and
// the ampersand %26. Left as it is, the ampersand would end the subject and start another field of
// the link.
TEST(ToBeContinuedPanelTest, TheSupportMailIsAnEscapedLink) {
    EXPECT_EQ(ToBeContinuedPanel::MailLink("help+story@example.com", "Story Game & Co"),
              "mailto:help+story@example.com?subject=Story%20Game%20%26%20Co");
}

}  // namespace
