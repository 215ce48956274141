/*
 * Plays JSON command lines against a game hosted in the test process and checks the JSON answers.
 * Answer executes one line directly, while Play sends a whole script through the runner's stream
 * loop and parses what it wrote. The host keeps its state for the length of a test, so each
 * command builds on the ones before it, and many tests begin with an idle to get start-up out of
 * the way. Some tests also reach the same game through engine and UI globals, to cause something
 * no command offers or to confirm what an answer claims.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "app/ScreenView.h"
#include "app/ScriptRunner.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/core/Debug.h"
#include "engine/sdk/Sdks.h"
#include "engine/time/WallClock.h"
#include "shell/base/ui/UIManager.h"
#include "support/TempFolder.h"

namespace {

using Json = nlohmann::ordered_json;

// The sample content with its save in a fresh folder, played by a script runner.
class ScriptRunnerTest : public ::testing::Test {
protected:
    ScriptRunnerTest() {
        GameHost::Options options;
        // Each test gets an empty save folder and the same starting clock, so exact times, crowns
        // and records can be expected.
        options.saveDir = save.Path();
        options.clockStart = GameHost::FixedClockStart();
        std::string error;
        host = GameHost::Open(options, error);
        // A constructor cannot use the ASSERT macros, which return from the function, so a host
        // that fails to open is reported by throwing its error text.
        if (!host) throw std::runtime_error(error);
        runner = std::make_unique<ScriptRunner>(*host, out);
    }

    // Executes one line outside any stream. The number stands for its place in a script and comes
    // back as "line" in an error answer. When the runner gives no answer, the result is a null
    // Json, for which contains() is false.
    Json Answer(const std::string& line, int number = 1) {
        auto answer = runner->Execute(line, number);
        return answer ? *answer : Json();
    }

    std::vector<Json> Play(const std::string& script) {
        // Output is cleared first, so a second call returns just its own answers. Run must return
        // 0 even for a script with bad lines, since those are reported in the answers.
        out.str({});
        std::istringstream in(script);
        EXPECT_EQ(runner->Run(in), 0);
        std::vector<Json> answers;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) answers.push_back(Json::parse(line));
        return answers;
    }

    // Members are destroyed in reverse order: the runner goes before the host and the stream it
    // was given, and the host goes before the folder that holds its save. Keep this order when
    // adding members.
    testing_support::TempFolder save;
    std::ostringstream out;
    std::unique_ptr<GameHost> host;
    std::unique_ptr<ScriptRunner> runner;
};

TEST_F(ScriptRunnerTest, BadLinesAreAnsweredWithTheirFaultAndRunNoFrames) {
    // The last case keeps a bare pointer into this string, so the string must outlive the table.
    const std::string deep =
        R"({"tap":)" + std::string(10'000, '[') + std::string(10'000, ']') + "}";
    struct Case {
        const char* line;
        const char* fault;
    };
    const Case cases[] = {
        {"wait 2", "not a JSON object"},
        {R"([{"wait":2}])", "one object with one command"},
        {R"({"wait":1,"idle":true})", "one object with one command"},
        {R"({})", "one object with one command"},
        {R"({"jump":3})", "unknown command \"jump\""},
        {R"({"wait":-1})", "\"wait\" takes 0 to 86400 seconds"},
        {R"({"wait":1e9})", "\"wait\" takes 0 to 86400 seconds"},
        {R"({"wait":"2"})", "\"wait\" takes a number of seconds, not string"},
        {R"({"idle":false})", "\"idle\" takes true"},
        {R"({"tap":5})", "\"tap\" takes a text, not number"},
        {R"({"tap":"No such button"})", "no button \"No such button\" is on the screen"},
        {R"({"key":"F13"})", "no key \"F13\""},
        {R"({"language":"Klingon"})", "no language \"Klingon\""},
        {R"({"network":"off"})", "\"network\" takes true or false"},
        {R"({"screen":1})", "\"screen\" takes true"},
        // Deeper than any reader of outside input accepts.
        {deep.c_str(), "not a JSON object"},
    };
    // Taken once for the whole table: a rejected line that ran even one frame would move the time
    // and fail its own case and those after it.
    const double before = host->Time();
    int number = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const Json answer = Answer(c.line, number);
        // This stops the test when there is no error, because reading a missing key of a const
        // Json is not allowed.
        ASSERT_TRUE(answer.contains("error")) << answer.dump();
        EXPECT_NE(answer["error"].get<std::string>().find(c.fault), std::string::npos)
            << answer.dump();
        EXPECT_EQ(answer["line"], number);
        EXPECT_EQ(host->Time(), before);
        ++number;
    }
    EXPECT_FALSE(runner->Quit());
}

TEST_F(ScriptRunnerTest, TheScriptGoesOnAfterABadLineAndSkipsBlankOnes) {
    // Five lines give three answers. Blank lines are not answered but still count, so the bad line
    // is number 3. Time goes from 0.5 to 0.75 across it, as the bad line takes none.
    const auto answers = Play("{\"wait\":0.5}\n\nnonsense\n   \n{\"wait\":0.25}\n");
    ASSERT_EQ(answers.size(), 3u);
    // Json is the ordered variety, so this comparison fixes the order of the keys as well as their
    // values.
    EXPECT_EQ(answers[0], Json::parse(R"({"wait":0.5,"log":[],"time":0.5})"));
    EXPECT_EQ(answers[1]["line"], 3);
    EXPECT_EQ(answers[1]["time"], 0.5);
    EXPECT_EQ(answers[2], Json::parse(R"({"wait":0.25,"log":[],"time":0.75})"));
}

TEST_F(ScriptRunnerTest, AWaitRunsTheNearestWholeNumberOfFramesAndAtLeastOne) {
    struct Case {
        double seconds;
        long long frames;
    };
    // At 60 frames a second, 0.02 s is 1.2 frames and runs 1, 0.025 s is 1.5 and runs 2, and 2.5 s
    // is 150. A wait of 0.001 s is 0.06 of a frame but still runs one; only a wait of 0 runs none.
    const Case cases[] = {{0, 0},     {0.001, 1},  {0.0166667, 1}, {0.02, 1},
                          {0.025, 2}, {0.0333, 2}, {2.5, 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        const auto before = host->Engine().Clock().FrameCount();
        const Json answer = Answer(Json{{"wait", c.seconds}}.dump());
        // The answer repeats the seconds asked for, not the time the whole frames took.
        EXPECT_EQ(answer["wait"], c.seconds);
        EXPECT_EQ(host->Engine().Clock().FrameCount() - before, c.frames);
    }
}

TEST_F(ScriptRunnerTest, TheFirstScreenShowsWhatTheFirstFrameShows) {
    // No idle or wait comes first, so this screen is asked of a game that has been given no time
    // to run.
    const Json first = Answer(R"({"screen":true})")["screen"];
    const Json second = Answer(R"({"screen":true})")["screen"];
    EXPECT_EQ(first["groups"], second["groups"]);
    // The store-review prompt hides itself in its first frame.
    EXPECT_EQ(first.dump().find("AppStoreReviewPanel"), std::string::npos) << first.dump();
}

TEST_F(ScriptRunnerTest, AScreenIsTheSameWhenOnlyTheGameTimeMovedOn) {
    // The terminal at wall-clock pace redraws only a screen that is not the same.
    Answer(R"({"idle":true})");
    BootBar bar;
    const ScreenView before = ScreenView::Capture(host->Engine(), bar);
    // Half a second is 30 frames, in which a settled game changes nothing that the comparison
    // counts.
    Answer(R"({"wait":0.5})");
    EXPECT_TRUE(ScreenView::Capture(host->Engine(), bar).SameAs(before));
    Answer(R"({"key":"1"})");
    EXPECT_FALSE(ScreenView::Capture(host->Engine(), bar).SameAs(before)) << "ten crowns more";
}

TEST_F(ScriptRunnerTest, EachAnswerCarriesTheWarningsAndErrorsLoggedWhileItRan) {
    // This answer takes along whatever start-up logged, so the next one holds just the lines
    // logged below.
    Answer(R"({"idle":true})");
    // Logged since the last answer: the warning goes with the next one, information does not.
    engine::Debug::Log("an information line");
    engine::Debug::LogWarning("a warning line");
    const Json answer = Answer(R"({"wait":0.1})");
    EXPECT_EQ(answer["log"], Json::array({"warning: a warning line"}));
    // A logged line is delivered once: the wait before this one already carried the warning.
    EXPECT_EQ(Answer(R"({"wait":0.1})")["log"], Json::array());
    EXPECT_EQ(Answer(R"({"wait":"x"})")["log"], Json::array()) << "errors of the line carry it too";
}

TEST_F(ScriptRunnerTest, ErrorsSayWhatToDoAndQuoteLittleOfALongInput) {
    Answer(R"({"idle":true})");
    struct Case {
        std::string line;
        std::string fault;
    };
    const Case cases[] = {
        {R"({"screen":false})", "\"screen\" takes true"},
        {R"({"idle":false})", "\"idle\" takes true"},
        // The developer panel's chapter list is there, behind the panel's closed body.
        {R"({"tap":"03:Chapter3"})",
         "no button \"03:Chapter3\" is on the screen: it is in Overlay/DebugPanel/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const Json answer = Answer(c.line);
        ASSERT_TRUE(answer.contains("error")) << answer.dump();
        const std::string error = answer["error"];
        EXPECT_TRUE(error.starts_with(c.fault)) << error;
        // The value false is a boolean, so a complaint about its type would mislead; the message
        // has to ask for true.
        EXPECT_EQ(error.find("not boolean"), std::string::npos) << error;
    }
    // Being on the list is not enough to be tapped, so the error must also give the reason, here
    // that the button is hidden.
    EXPECT_NE(Answer(R"({"tap":"03:Chapter3"})")["error"].get<std::string>().find("hidden"),
              std::string::npos);
    // The long text is tried as a button name, as a command name and as a key name, since each is
    // quoted by a different error.
    for (const std::string& line : {Json{{"tap", std::string(50000, 'x')}}.dump(),
                                    Json{{std::string(50000, 'y'), true}}.dump(),
                                    Json{{"key", std::string(50000, 'z')}}.dump()}) {
        const Json answer = Answer(line);
        ASSERT_TRUE(answer.contains("error")) << answer.dump().substr(0, 300);
        // The limit holds for the whole message, so the 50,000 characters must be cut, and the
        // byte count tells the reader how much was there.
        EXPECT_LT(answer["error"].get<std::string>().size(), 600u)
            << answer["error"].get<std::string>().substr(0, 300);
        EXPECT_NE(answer["error"].get<std::string>().find("(50000 bytes)"), std::string::npos);
    }
}

// The items of the conversation menu and the subtitle panel, and the number of every button.
struct ConversationScreen {
    std::string line;
    std::vector<Json> responses;
    std::vector<int> otherButtons;
};

// Sorts a screen's items by their paths. The line stays empty when no subtitle is shown, and
// otherButtons collects the numbers of the remaining items that have one; items without a number
// are left out. Everything is copied, so callers may pass part of a temporary answer.
ConversationScreen Conversation(const Json& screen) {
    ConversationScreen seen;
    for (const Json& group : screen["groups"]) {
        for (const Json& item : group["items"]) {
            const std::string path = item["path"];
            if (path.ends_with("Subtitle Text")) seen.line = item["label"];
            if (path.find("Response Button") != std::string::npos && item["kind"] == "button")
                seen.responses.push_back(item);
            else if (item.contains("button"))
                seen.otherButtons.push_back(item["button"]);
        }
    }
    return seen;
}

TEST_F(ScriptRunnerTest, TheKeyboardWorksTheConversationAndResponsesKeepTheirLabelsNumbers) {
    Answer(R"({"idle":true})");
    std::string line = Conversation(Answer(R"({"screen":true})")["screen"]).line;
    ASSERT_FALSE(line.empty());
    // Return, then Space, press the continue button; the third line stays above the menu.
    for (const char* key : {"Return", "Space"}) {
        SCOPED_TRACE(key);
        ASSERT_EQ(Answer(Json{{"key", key}}.dump())["key"], key);
        Answer(R"({"idle":true})");
        const std::string next = Conversation(Answer(R"({"screen":true})")["screen"]).line;
        // A changed subtitle is the proof that the key pressed the continue button, so the line is
        // remembered anew for the next key.
        EXPECT_NE(next, line);
        line = next;
    }
    Answer(R"({"key":"Return"})");
    Answer(R"({"idle":true})");
    ConversationScreen menu = Conversation(Answer(R"({"screen":true})")["screen"]);
    ASSERT_EQ(menu.responses.size(), 3u);
    // Response i carries the number i + 1 twice, in its label and as its button number, so typing
    // what the label shows picks the right one. The menu opens with the first response selected; a
    // missing "selected" counts as false.
    for (std::size_t i = 0; i < menu.responses.size(); ++i) {
        const Json& response = menu.responses[i];
        const std::string number = std::to_string(i + 1);
        EXPECT_TRUE(response["label"].get<std::string>().starts_with(number + ". ")) << response;
        EXPECT_EQ(response["button"], static_cast<int>(i + 1)) << response;
        EXPECT_EQ(response.value("selected", false), i == 0) << response;
    }
    // The three responses hold the numbers 1 to 3, so other buttons have to start at 4, wherever
    // their groups stand on the screen.
    for (const int other : menu.otherButtons) EXPECT_GT(other, 3) << "a number a response shows";

    // Down twice and up once: the second response is selected; Return chooses it.
    for (const char* key : {"DownArrow", "DownArrow", "UpArrow"}) Answer(Json{{"key", key}}.dump());
    // From index 0 the keys lead to 1, 2 and back to 1, so the second response is selected without
    // any idle in between.
    menu = Conversation(Answer(R"({"screen":true})")["screen"]);
    ASSERT_EQ(menu.responses.size(), 3u);
    EXPECT_EQ(menu.responses[1].value("selected", false), true) << menu.responses[1];
    EXPECT_EQ(menu.responses[0].value("selected", false), false);
    Answer(R"({"key":"Return"})");
    Answer(R"({"idle":true})");
    EXPECT_TRUE(Conversation(Answer(R"({"screen":true})")["screen"]).responses.empty())
        << "the menu closed on the choice";
}

// The `1` that chooses response 1 is the response's: it is not the developer key as well.
TEST_F(ScriptRunnerTest, ANumberKeyChoosesTheResponseOfThatNumberAndGrantsNoCrowns) {
    // Reads the crowns in memory, because the developer key changes those and not the saved
    // record.
    const auto crowns = [&] {
        return Answer(R"({"records":true})")["records"]["memory"]["GameData"]["crown"].get<int>();
    };
    Answer(R"({"idle":true})");
    // Three presses take the conversation past its three lines to the menu, and the idle after
    // each lets the next line settle.
    for (int line = 0; line < 3; ++line) {
        Answer(R"({"key":"Return"})");
        Answer(R"({"idle":true})");
    }
    ASSERT_EQ(Conversation(Answer(R"({"screen":true})")["screen"]).responses.size(), 3u);
    const int before = crowns();
    // The crowns are compared before any idle, so a grant made while the key is handled would show
    // at once.
    Answer(R"({"key":"1"})");
    EXPECT_EQ(crowns(), before);
    Answer(R"({"idle":true})");
    EXPECT_TRUE(Conversation(Answer(R"({"screen":true})")["screen"]).responses.empty());
    Answer(R"({"key":"1"})");
    EXPECT_EQ(crowns(), before + 10) << "without a menu, 1 is the developer key";
}

TEST_F(ScriptRunnerTest, TheBonusEpisodeListShowsEachEpisodesTitle) {
    Answer(R"({"idle":true})");
    // The panel is opened through the UI manager itself, and the idle after it lets the list fill
    // before the screen is read.
    UIManager::UI->OpenPanel(UIName::BonusEpisodePanel);
    Answer(R"({"idle":true})");
    std::vector<std::string> titles;
    // The screen is kept in a variable because looping over part of a temporary answer would leave
    // the loop with a dangling reference.
    const Json screen = Answer(R"({"screen":true})")["screen"];
    for (const Json& group : screen["groups"]) {
        if (group["name"] != "BonusEpisodePanel") continue;
        for (const Json& item : group["items"]) {
            if (item["path"].get<std::string>().find("/Episodes/Episode") != std::string::npos)
                titles.push_back(item["label"]);
        }
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Midnight Gala", "Summer Letters"}));
}

TEST_F(ScriptRunnerTest, QuitEndsTheScriptThere) {
    // The wait after the quit must leave no trace: there is one answer, and the game time is still
    // 0.
    const auto answers = Play("{\"quit\":true}\n{\"wait\":1}\n");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]["quit"], true);
    EXPECT_EQ(host->Time(), 0);
}

TEST_F(ScriptRunnerTest, IdleRunsUntilTheGameSettlesThenOnlyOneFrame) {
    const Json first = Answer(R"({"idle":true})");
    EXPECT_EQ(first["idle"], true);
    EXPECT_GT(first["ran"].get<double>(), 1.0);
    const Json again = Answer(R"({"idle":true})");
    EXPECT_EQ(again["idle"], true);
    // One frame is 1/60 s, about 0.01667, which the answer gives rounded to three decimals.
    EXPECT_EQ(again["ran"], 0.017);
}

TEST_F(ScriptRunnerTest, TheGameClockStartsFixedAndFollowsGameTime) {
    // Half an hour is 108,000 frames, whose lengths add up with small rounding errors, hence the
    // comparison within a tolerance.
    Answer(R"({"wait":1800})");
    EXPECT_NEAR(host->Time(), 1800.0, 1e-6);
    // The wall clock the game reads must advance by game time, however fast the test itself runs.
    const engine::TimeSpan passed = engine::WallClock::Now() - GameHost::FixedClockStart();
    EXPECT_NEAR(passed.TotalSeconds(), host->Time(), 1e-6);
}

TEST_F(ScriptRunnerTest, RecordsShowMemoryAndTheSaveApart) {
    Answer(R"({"idle":true})");
    // The developer key adds ten crowns in memory; nothing saves them yet.
    ASSERT_EQ(Answer(R"({"key":"1"})")["key"], "1");
    const Json records = Answer(R"({"records":true})")["records"];
    EXPECT_EQ(records["memory"]["GameData"]["crown"], 10);
    EXPECT_EQ(records["saved"]["GameData"]["crown"], 0);
    // Saved records are stored as text but are shown parsed, so both sides have to be objects.
    for (const char* key : {"GameData", "PlayerData", "RenovationData", "AllSceneData"}) {
        EXPECT_TRUE(records["memory"][key].is_object()) << key;
        EXPECT_TRUE(records["saved"][key].is_object()) << key;
    }
}

// A saved text nested 50,000 deep is shown as it is, not copied value by value.
TEST_F(ScriptRunnerTest, RecordsShowATooDeepSavedTextRaw) {
    Answer(R"({"idle":true})");
    const std::string deep = std::string(50'000, '[') + std::string(50'000, ']');
    // Writes the text straight to the preferences under a key the game uses, without going through
    // its records in memory.
    ASSERT_TRUE(engine::PlayerPrefs::SetString("RenovationData", deep));
    const Json records = Answer(R"({"records":true})")["records"];
    EXPECT_EQ(records["saved"]["RenovationData"], deep);
    EXPECT_EQ(records["saving"], "on");
}

TEST_F(ScriptRunnerTest, DeviceCommandsChangeWhatThePhoneReports) {
    EXPECT_EQ(Answer(R"({"network":false})")["network"], false);
    EXPECT_EQ(host->Engine().DeviceInfo().internetReachability,
              engine::NetworkReachability::NotReachable);
    // The kind of connection is left open here; what counts is that the phone is no longer
    // unreachable.
    EXPECT_EQ(Answer(R"({"network":true})")["network"], true);
    EXPECT_NE(host->Engine().DeviceInfo().internetReachability,
              engine::NetworkReachability::NotReachable);
    EXPECT_EQ(Answer(R"({"language":"thai"})")["language"], "thai");
    EXPECT_EQ(host->Engine().DeviceInfo().systemLanguage, engine::SystemLanguage::Thai);
}

TEST_F(ScriptRunnerTest, IdleWaitsForTheNetworkWatchdogToShowAndHideItsNotice) {
    Answer(R"({"idle":true})");
    // The chapter button can be tapped only after the panel's body is open; before that the tap is
    // refused as hidden.
    ASSERT_EQ(Answer(R"({"tap":"Open debug"})")["tap"], "Open debug");
    ASSERT_EQ(Answer(R"({"tap":"03:Chapter3"})")["tap"], "03:Chapter3");
    Answer(R"({"idle":true})");
    // Offline right after the chapter move: the watchdog is still warming up.
    Answer(R"({"network":false})");
    // Idle has to keep running until the notice is up and the game has paused. It still reports
    // true, and the note explains why nothing more will happen.
    const Json offline = Answer(R"({"idle":true})");
    EXPECT_EQ(offline["idle"], true);
    EXPECT_NE(offline.value("note", "").find("paused while the phone is offline"),
              std::string::npos)
        << offline.dump();
    EXPECT_EQ(Answer(R"({"screen":true})")["screen"]["paused"], true);
    Answer(R"({"network":true})");
    // With the network back, idle must last until the pause has ended, or the screen after it
    // would still say paused.
    EXPECT_FALSE(Answer(R"({"idle":true})").contains("note"));
    EXPECT_EQ(Answer(R"({"screen":true})")["screen"]["paused"], false);
}

// A rewarded advertisement of its own unit, shown once the game's start-up has settled.
class AdvertisementScriptTest : public ScriptRunnerTest {
protected:
    // Loading takes game time, so the advertisement is requested, given a second and checked to be
    // ready before it is shown. The reward handler is added before the showing, so no payment can
    // be missed. A failed check ends this helper but not the test that called it.
    void ShowAd() {
        Answer(R"({"idle":true})");
        auto& ads = engine::Sdks::LocalAds();
        ads.LoadRewardedAd("test-unit");
        Answer(R"({"wait":1})");
        ASSERT_TRUE(ads.IsRewardedAdReady("test-unit"));
        ads.rewardedEvents.rewardReceived.Add([this](const std::string&, const engine::AdReward&,
                                                     const engine::AdInfo&) { ++rewards; });
        ads.ShowRewardedAd("test-unit", "TestPlacement");
    }
    int rewards = 0;
};

TEST_F(AdvertisementScriptTest, WhileOneShowsTheScreenIsTheAdvertisementAlone) {
    ShowAd();
    const Json screen = Answer(R"({"screen":true})")["screen"];
    // One group means that the game's own buttons are not offered meanwhile. Its items are the
    // title, with the placement given in ShowAd, and two buttons, numbered from 1.
    ASSERT_EQ(screen["groups"].size(), 1u) << screen.dump();
    const Json& items = screen["groups"][0]["items"];
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]["label"], "Rewarded advertisement (TestPlacement)");
    EXPECT_EQ(items[1]["button"], 1);
    EXPECT_EQ(items[2]["button"], 2);
}

TEST_F(AdvertisementScriptTest, ClosingItEarlyPaysNothing) {
    ShowAd();
    EXPECT_EQ(Answer(R"({"tap":"Close"})")["tap"], "Close");
    Answer(R"({"idle":true})");
    EXPECT_FALSE(engine::Sdks::LocalAds().IsShowingFullScreenAd());
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdvertisementScriptTest, IdleWatchesAnAdvertisementThatEndsByItself) {
    ShowAd();
    // Idle does not count a running advertisement as settled: it returns after the showing has
    // ended and the reward has arrived.
    const Json idle = Answer(R"({"idle":true})");
    EXPECT_EQ(idle["idle"], true);
    EXPECT_FALSE(engine::Sdks::LocalAds().IsShowingFullScreenAd());
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdvertisementScriptTest, OneThatWaitsForThePlayerStopsIdle) {
    // This is set before the showing, so the advertisement stays up until it is answered. Idle
    // then has nothing left to wait for and returns with it still open.
    engine::Sdks::LocalAds().settings.manualClose = true;
    ShowAd();
    EXPECT_EQ(Answer(R"({"idle":true})")["idle"], true);
    EXPECT_TRUE(engine::Sdks::LocalAds().IsShowingFullScreenAd());
    const Json tap = Answer(R"({"tap":"Watch to the end"})");
    EXPECT_EQ(tap["tap"], "Watch to the end");
    Answer(R"({"idle":true})");
    EXPECT_EQ(rewards, 1);
}

}  // namespace

namespace {

TEST_F(ScriptRunnerTest, GesturesAreCheckedBeforeAFingerMoves) {
    // The faults range from an unknown gesture, through missing, malformed and unwanted fields, to
    // a well-formed name that matches nothing on the screen.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"gesture":"pinch","at":[1,2]})", "\"gesture\" is one of tap, press, move"},
        {R"({"gesture":"tap"})", "a \"tap\" gesture needs \"at\""},
        {R"({"gesture":"tap","at":[1]})", "\"at\" is a name or a screen point [x, y]"},
        {R"({"gesture":"tap","at":[1,2],"seconds":1})", "a \"tap\" gesture takes no \"seconds\""},
        {R"({"gesture":"drag","from":"A","at":[1,2]})", "a \"drag\" gesture takes no \"at\""},
        {R"({"gesture":"hold","at":[1,2],"seconds":0})", "\"seconds\" is a time above 0"},
        {R"({"gesture":"tap","at":"Nothing here"})", "nothing a finger can reach is called"},
    };
    for (const auto& [line, error] : cases) {
        SCOPED_TRACE(line);
        const Json answer = Answer(line, 3);
        ASSERT_TRUE(answer.contains("error")) << answer.dump();
        EXPECT_NE(answer["error"].get<std::string>().find(error), std::string::npos)
            << answer["error"];
        EXPECT_EQ(answer["line"], 3);
    }
    const Json held = Answer(R"({"gesture":"hold","at":[540,960],"seconds":0.5})");
    EXPECT_EQ(held["gesture"], "hold");
    // The clock starts at 0 and half a second is asked for, so an answer given before the frames
    // had run would show a smaller time.
    EXPECT_GE(held["time"].get<double>(), 0.5) << "answered once its frames have run";
    EXPECT_EQ(Answer(R"({"gesture":"release"})")["gesture"], "release");
}

}  // namespace
