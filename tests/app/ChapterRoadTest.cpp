#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/ScriptedRun.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "support/TempFolder.h"

namespace {

using app_testing::GameProcess;
using app_testing::Labels;
using app_testing::Script;
using app_testing::Shows;
using app_testing::Traced;
using Json = nlohmann::ordered_json;

constexpr const char* kCollect = "Overlay/GameWinsPanle/ContinueButton";
constexpr const char* kWatchForFive = "Overlay/GameWinsPanle/ADButton";

// Chapter by chapter: the lines before the menu, the choice, the lines after it, and the button
// of the level-complete panel that leads on.
struct Chapter {
    const char* scene;
    int linesBefore;
    const char* choice;
    int linesAfter;
    const char* reward;
};

const Chapter kChapters[] = {
    {"Chapter1", 3, "1. I will find one myself, thanks.", 2, kCollect},
    {"Chapter2", 3, "2. Ask a colleague for help.", 2, kCollect},
    {"Chapter3", 3, "1. Smile and walk away.", 2, kCollect},
    {"Chapter4", 3, "3. Pay him from your savings.", 2, kCollect},
    {"DogAdopt", 2, "2. Take it to the shelter.", 1, kWatchForFive},  // level 5
    {"Chapter5", 3, "1. Let her have it.", 2, kCollect},
    {"Chapter6", 3, "1. Sit with him until morning.", 2, kCollect},
};

class ChapterRoadTest : public app_testing::ScriptedRunTest {
protected:
    ChapterRoadTest() {
        // The store-review prompt of level 4 was answered in an earlier session.
        engine::SqlitePreferenceStore::Open(save / "prefs.db")->SetInt("AppStoreReview", 1);
    }
};

// Six chapters and the dog-adoption chapter (the puppy left at the shelter) through their
// conversations: the gem choice first without gems (the offer opens, nothing is taken), an
// advertisement choice in chapter 2, the follow reward's gems spent on a gem choice in chapter 4,
// the five-fold reward on level 5, after which the renovation offer is skipped.
TEST_F(ChapterRoadTest, SixChaptersThroughTheirConversationsWithOnePaidChoiceOfEachKind) {
    Script script;
    bool offered = false;
    for (const Chapter& chapter : kChapters) {
        const std::string scene = chapter.scene;
        script.Continue(chapter.linesBefore);
        if (scene == "Chapter1") {
            script.Screen("first menu");
            script.Tap("3. Invite him to a late dinner.");
            script.Screen("out of gems");
            script.Tap("Overlay/StarterPackPanel/NoThanksButton");
        }
        if (chapter.choice != nullptr) script.Tap(chapter.choice);
        if (scene == "Chapter2") script.Screen("advertisement", false);
        script.Continue(chapter.linesAfter);
        if (scene == "Chapter3") script.Tap("Overlay/GameWinsPanle/URLPanel/InstagramButton");
        script.Tap(chapter.reward);
        // Chapter 4 switched the renovation on; from the five-fold reward on, every chapter's
        // end affords its first visit, and the offer is skipped.
        offered = offered || scene == "DogAdopt";
        if (offered) script.Tap("Overlay/GoRenovationPanel/SkipButton");
    }
    script.Screen("after chapter 6");
    script.Mark("records");
    script.Add({{"records", true}});

    const std::vector<Json> answers = Play(script);
    ASSERT_EQ(answers.size(), script.Size());

    const Json& menu = answers[script.Line("first menu")]["screen"];
    EXPECT_EQ(menu["scene"], "Chapter1");
    EXPECT_EQ(Labels(menu, "Dialogue UI"),
              (std::vector<std::string>{"1. I will find one myself, thanks.",
                                        "2. Would you show me around? | AD",
                                        "3. Invite him to a late dinner. | 10 | gems", "Adrian",
                                        "First night in the city? Let me guess: no hotel yet."}));

    const Json& offer = answers[script.Line("out of gems")]["screen"];
    EXPECT_TRUE(Shows(offer, "StarterPackPanel")) << offer.dump();
    EXPECT_EQ(offer["counters"]["gems"], 0);
    EXPECT_EQ(offer["counters"]["crowns"], 0);

    const Json& ad = answers[script.Line("advertisement")]["screen"];
    EXPECT_EQ(Labels(ad, "Advertisement"),
              (std::vector<std::string>{"Rewarded advertisement", "Watch to the end", "Close"}));

    const Json& end = answers[script.Line("after chapter 6")]["screen"];
    EXPECT_EQ(end["scene"], "Loading");
    // 6 x 150 money and 750 for level 5; crowns: the advertisement choice, the gem choice (2)
    // and the five-fold reward; gems: 20 for following, 12 for the choice.
    EXPECT_EQ(end["counters"],
              Json::parse(R"({"money":1650,"crowns":4,"gems":8,"clothTickets":0})"));

    const Json& records = answers[script.Line("records")]["records"];
    for (const char* copy : {"memory", "saved"}) {
        SCOPED_TRACE(copy);
        const Json& game = records[copy]["GameData"];
        EXPECT_EQ(game["level"], 8);
        EXPECT_EQ(game["sceneIndex"], 7);
        EXPECT_EQ(game["money"], 1650);
        EXPECT_EQ(game["crown"], 4);
        EXPECT_EQ(game["gemCount"], 8);
        int played = 0;
        for (const Json& scene : records[copy]["AllSceneData"]["sceneDatas"]) {
            // Played: the six chapters and the dog's; the chapters from Chapter7 on and the
            // end-of-content screen are ahead.
            const std::string name = scene["sceneName"];
            const bool ahead = name == "ToBeContinued" ||
                               (name.rfind("Chapter", 0) == 0 && std::stoi(name.substr(7)) >= 7);
            const bool expected = !ahead;
            EXPECT_EQ(scene["isPlay"], expected) << scene.dump();
            played += scene["isPlay"] == true;
        }
        EXPECT_EQ(played, 7);
    }

    std::vector<std::string> progression;
    for (const Json& event : Traced(work, "analytics.progression")) {
        progression.push_back(event["status"].get<std::string>() + " " +
                              event["ids"][0].get<std::string>());
    }
    std::vector<std::string> expected;
    for (int level = 1; level <= 7; ++level) {
        expected.push_back("start 000" + std::to_string(level));
        expected.push_back("complete 000" + std::to_string(level));
    }
    EXPECT_EQ(progression, expected);

    std::vector<std::string> paid;
    for (const Json& event : Traced(work, "analytics.design")) {
        const std::string id = event["id"];
        if (id.rfind("Gem_Dialogue", 0) == 0 || id.rfind("Dialogue AD", 0) == 0) paid.push_back(id);
    }
    EXPECT_EQ(paid, (std::vector<std::string>{"Gem_Dialogue_Show001", "Gem_Dialogue_Click001",
                                              "Gem_Dialogue_Show002", "Dialogue AD Button002",
                                              "Gem_Dialogue_Show003", "Gem_Dialogue_Show004",
                                              "Gem_Dialogue_Click004", "Gem_Dialogue_Purchased004",
                                              "Gem_Dialogue_Show006", "Gem_Dialogue_Show007"}));
}

// The rival's chapter lost by its rash choice: the level-failed panel replays it from its start.
TEST_F(ChapterRoadTest, TheRashChoiceFailsTheChapterAndTryingAgainReplaysIt) {
    Script script;
    script.Tap("Open debug");
    script.Tap("03:Chapter3");
    script.Continue(3);
    script.Tap("4. Throw your coffee at her.");
    script.Continue(2);
    script.Screen("failed");
    script.Tap("Overlay/GameFailPanel/ContinueButton");
    script.Screen("again");
    const std::vector<Json> answers = Play(script);
    ASSERT_EQ(answers.size(), script.Size());
    EXPECT_TRUE(Shows(answers[script.Line("failed")]["screen"], "GameFailPanel"));
    const Json& again = answers[script.Line("again")]["screen"];
    EXPECT_EQ(again["scene"], "Chapter3");
    EXPECT_EQ(Labels(again, "Dialogue UI"),
              (std::vector<std::string>{
                  "Selene", "So you are the girl everyone is whispering about.", "Continue"}));
    std::vector<std::string> progression;
    for (const Json& event : Traced(work, "analytics.progression")) {
        progression.push_back(event["status"].get<std::string>() + " " +
                              event["ids"][0].get<std::string>());
    }
    EXPECT_EQ(progression,
              (std::vector<std::string>{"start 0001", "start 0003", "fail 0003", "start 0003"}));
}

// A phone in Thai: the first chapter speaks Thai, the heroine under her Thai name.
TEST_F(ChapterRoadTest, TheFirstChapterSpeaksThaiOnAThaiPhone) {
    Script script;
    script.Add({{"language", "Thai"}});
    script.Continue(1);
    script.Screen("heroine");
    const std::vector<Json> answers = Play(script);
    ASSERT_EQ(answers.size(), script.Size());
    const auto labels = Labels(answers[script.Line("heroine")]["screen"], "Dialogue UI");
    EXPECT_EQ(labels,
              (std::vector<std::string>{"ลิเร", "ฉันเพิ่งมาถึง ทุกอย่างใหญ่กว่าในรูปเยอะเลย", "Continue"}));
}

// The gem shop from the counter's "+": a pack bought on the purchase sheet, one cancelled, one
// refused offline without a sheet.
TEST_F(ChapterRoadTest, GemPacksAreBoughtCancelledAndRefusedOfflineThroughThePurchaseSheet) {
    Script script;
    script.Tap("Open debug");
    script.Tap("03:Chapter3");
    script.Tap("Overlay/GemCountPanel/OpenIAPShopPanel");
    script.Screen("shop");
    script.Tap("Overlay/IAPShopPanel/SPackButton");
    script.Screen("sheet");
    script.Tap("Buy");
    script.Screen("bought");
    script.Tap("Overlay/IAPShopPanel/SPackButton");
    script.Tap("Cancel");
    script.Screen("cancelled");
    script.Add({{"network", false}});
    script.Tap("Overlay/IAPShopPanel/SPackButton");
    script.Screen("offline");
    const std::vector<Json> answers = Play(script);
    ASSERT_EQ(answers.size(), script.Size());

    const Json& shop = answers[script.Line("shop")]["screen"];
    EXPECT_TRUE(shop["paused"]);
    const auto shopLabels = Labels(shop, "IAPShopPanel");
    EXPECT_NE(std::find(shopLabels.begin(), shopLabels.end(), "90 gems | $0.99"), shopLabels.end())
        << shop.dump();
    EXPECT_EQ(Labels(answers[script.Line("sheet")]["screen"], "PurchaseSheet"),
              (std::vector<std::string>{"Purchase", "KRV_GEM_90", "$0.99", "Buy", "Cancel"}));
    for (const char* moment : {"bought", "cancelled", "offline"}) {
        SCOPED_TRACE(moment);
        const Json& screen = answers[script.Line(moment)]["screen"];
        EXPECT_EQ(screen["counters"]["gems"], 90);
        EXPECT_TRUE(Shows(screen, "IAPShopPanel")) << "the shop stays open";
    }
    std::vector<std::string> results;
    for (const Json& result : Traced(work, "store.purchase_result")) {
        results.push_back(result["status"].get<std::string>() + " " +
                          result["message"].get<std::string>());
    }
    EXPECT_EQ(results, (std::vector<std::string>{
                           "Success ", "Cancelled The player cancelled the purchase",
                           "Failed The store cannot be reached: no network connection"}));
    EXPECT_EQ(Traced(work, "analytics.business").size(), 1u);
    EXPECT_EQ(Traced(work, "attribution.purchase").size(), 1u);
    EXPECT_EQ(Traced(work, "platform.event").back()["name"], "purchase");
}

// The starter pack between chapters at level 8: bought, it turns the advertisements off, the
// banner goes, and the store remembers it for a fresh save on the same install; declined on
// another save, the road goes on with advertisements.
TEST_F(ChapterRoadTest, TheStarterPackAtLevel8BoughtOrDeclined) {
    Script buy;
    buy.Tap("Open debug");
    buy.Tap("08:Chapter7");
    buy.Screen("offer");
    buy.Tap("Overlay/StarterPackPanel/BuyButton");
    buy.Tap("Buy");
    buy.Screen("after");
    buy.Mark("records");
    buy.Add({{"records", true}});
    const std::vector<Json> answers = Play(buy);
    ASSERT_EQ(answers.size(), buy.Size());
    const Json& offer = answers[buy.Line("offer")]["screen"];
    EXPECT_EQ(offer["scene"], "Loading");
    // The countdown's ticks do not keep the game busy: idle stops once the offer is open.
    const auto offerLabels = Labels(offer, "StarterPackPanel");
    EXPECT_NE(std::find(offerLabels.begin(), offerLabels.end(), "00:30:00"), offerLabels.end())
        << offer.dump();
    const Json& after = answers[buy.Line("after")]["screen"];
    EXPECT_EQ(after["scene"], "Chapter7") << "closing the offer lets the chapter load";
    EXPECT_EQ(after["counters"]["gems"], 180);
    EXPECT_EQ(after["counters"]["clothTickets"], 3);
    EXPECT_EQ(answers[buy.Line("records")]["records"]["saved"]["GameData"]["isNoADS"], true);
    EXPECT_FALSE(Traced(work, "ads.banner.hide").empty());
    std::vector<std::string> funnel;
    for (const Json& event : Traced(work, "analytics.design")) {
        const std::string id = event["id"];
        if (id.find("KRV_Starter") != std::string::npos) funnel.push_back(id);
    }
    EXPECT_EQ(funnel, (std::vector<std::string>{"noAds_Show_KRV_Starter", "noAds_Click_KRV_Starter",
                                                "noAds_Purchased_KRV_Starter"}));

    // A fresh save on the same install: the store's own memory owns the pack.
    std::filesystem::remove(save / "prefs.db");
    std::filesystem::remove(save / "prefs.db-wal");
    std::filesystem::remove(save / "prefs.db-shm");
    Script restart;
    restart.Idle();
    restart.Add({{"records", true}});
    const std::vector<Json> again = Play(restart);
    EXPECT_EQ(again.back()["records"]["memory"]["GameData"]["isNoADS"], true);
    EXPECT_EQ(again.back()["records"]["memory"]["GameData"]["gemCount"], 0);

    testing_support::TempFolder other;
    Script decline;
    decline.Tap("Open debug");
    decline.Tap("08:Chapter7");
    decline.Tap("Overlay/StarterPackPanel/NoThanksButton");
    decline.Screen("declined");
    decline.Add({{"records", true}});
    const GameProcess run =
        GameProcess::Run({"--save", other.Path().string()}, work.Path(), decline.Text());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto lines = run.Lines();
    const Json declined = Json::parse(lines.at(decline.Line("declined")))["screen"];
    EXPECT_EQ(declined["scene"], "Chapter7");
    EXPECT_EQ(Json::parse(lines.back())["records"]["memory"]["GameData"]["isNoADS"], false);
}

// Where the chapter list ends: the end-of-content screen, and its continue button ends the
// chapter with the level-complete panel.
TEST_F(ChapterRoadTest, TheEndOfContentScreenShowsItsLinksAndContinueEndsTheChapter) {
    Script script;
    script.JumpTo("ToBeContinued");
    script.Screen("end");
    script.Tap("ToBeContinued/ContinueButton");
    script.Screen("continued");
    const std::vector<Json> answers = Play(script);
    ASSERT_EQ(answers.size(), script.Size());
    const Json& end = answers[script.Line("end")]["screen"];
    EXPECT_EQ(end["scene"], "ToBeContinued");
    const auto labels = Labels(end, "ToBeContinued");
    for (const char* label : {"To be continued...", "More stories", "Write to us", "Our other game",
                              "Buy us a coffee", "Continue"}) {
        EXPECT_NE(std::find(labels.begin(), labels.end(), label), labels.end()) << label;
    }
    EXPECT_TRUE(Shows(answers[script.Line("continued")]["screen"], "GameWinsPanle"));
}

// The sample content in three languages of the table: the chapter's page, with the heroine's
// one name, and the head-up level label's caption.
TEST_F(ChapterRoadTest, TheSampleContentComesInEnglishFrenchAndThai) {
    struct Case {
        const char* language;
        std::vector<std::string> page;
        const char* levelCaption;
    };
    const Case cases[] = {
        {"English",
         {"Chapter 1: The Night Train",
          "Lirae arrives in the city with one suitcase and a borrowed coat.",
          "A stranger on the platform asks if she is lost."},
         "LEVEL 1"},
        {"French",
         {"Chapitre 1 : Le train de nuit",
          "Lirae arrive en ville avec une seule valise et un manteau emprunté.",
          "Sur le quai, un inconnu lui demande si elle est perdue."},
         "NIVEAU 1"},
        {"Thai",
         {"บทที่ 1: รถไฟกลางคืน", "ลิเร มาถึงเมืองพร้อมกระเป๋าเดินทางใบเดียวและเสื้อโค้ตที่ยืมมา",
          "คนแปลกหน้าบนชานชาลาถามว่าเธอหลงทางหรือเปล่า"},
         "ด่าน 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        testing_support::TempFolder fresh;
        Script script;
        script.Add({{"language", c.language}});
        script.Screen("page");
        const GameProcess run =
            GameProcess::Run({"--save", fresh.Path().string()}, work.Path(), script.Text());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const Json screen = Json::parse(run.Lines().at(script.Line("page")))["screen"];
        EXPECT_EQ(Labels(screen, "Page"), c.page);
        EXPECT_EQ(Labels(screen, "LevelPanel"), std::vector<std::string>{c.levelCaption});
    }
}

// The level-complete panel reads the phone's language when it opens: its title is the term
// "Level", the level and "Complete", each in that language.
TEST_F(ChapterRoadTest, TheLevelCompleteTitleSpeaksThePhonesLanguage) {
    const Chapter& first = kChapters[0];
    Script script;
    script.Continue(first.linesBefore);
    script.Tap(first.choice);
    script.Add({{"language", "French"}});
    script.Continue(first.linesAfter);
    script.Screen("level complete");
    const Json screen = Play(script).at(script.Line("level complete"))["screen"];
    const std::vector<std::string> labels = Labels(screen, "GameWinsPanle");
    EXPECT_NE(std::find(labels.begin(), labels.end(), "Niveau 1\nterminé"), labels.end())
        << screen.dump();
}

}  // namespace

namespace {

// Chapter 4 runs on its timeline file: the page shows alone, the head-up panels come back at
// 1 s, the conversation starts at 1.5 s.
TEST_F(ChapterRoadTest, TheTimelineFileOfChapter4RunsItsSceneEventsInTime) {
    Script script;
    script.Tap("Open debug");
    script.Tap("04:Chapter4");
    constexpr int kSteps = 60;
    for (int i = 0; i < kSteps; ++i) {
        script.Add({{"wait", 0.1}});
        script.Mark("step " + std::to_string(i));
        script.Add({{"screen", true}});
    }
    const std::vector<Json> answers = Play(script);
    ASSERT_EQ(answers.size(), script.Size());

    // Game time since the chapter's first screen, by what it shows.
    std::vector<std::string> seen;
    double start = -1;
    for (int i = 0; i < kSteps; ++i) {
        const Json& screen = answers[script.Line("step " + std::to_string(i))]["screen"];
        if (screen["scene"] != "Chapter4") continue;
        const double time = screen["time"];
        if (start < 0) start = time;
        std::string state = Shows(screen, "LevelPanel") ? "panels" : "page alone";
        if (!Labels(screen, "Dialogue UI").empty()) state += " and conversation";
        if (seen.empty() || seen.back().substr(seen.back().find(' ') + 1) != state) {
            seen.push_back(std::to_string(static_cast<int>((time - start) * 10 + 0.5)) + " " +
                           state);
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"0 page alone", "10 panels",
                                              "15 panels and conversation"}));
}

}  // namespace
