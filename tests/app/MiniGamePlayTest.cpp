/*
 * Drives the chapters' mini-games through the built executable and checks the screens it reports.
 * A test writes its whole script of JSON commands first, one a line, hands it to Play and then
 * reads the answers by position: answer n belongs to command n. The number of answers is asserted
 * before any is read, because one missing answer would shift all the later ones. The first two
 * tests count positions by hand, while the others use app_testing::Script, whose marks give the
 * position of a named screen. Waits in the scripts are part of the check, since they pick the
 * moment a screen shows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameProcess.h"
#include "app/ScriptedRun.h"
#include "support/TempFolder.h"

namespace {

using app_testing::GameProcess;
using Json = nlohmann::ordered_json;

// Each mini-game played in its chapter through the executable: the developer panel jumps to
// the chapter, the screen lists what a finger can reach, and gestures play the game.
class MiniGamePlayTest : public ::testing::Test {
protected:
    // Each call gets its own save folder, so nothing one run saved reaches the next, and two calls
    // with the same opening commands can be compared. A bad exit code is reported with the game's
    // error output but does not stop the test. An output line that is not JSON makes parse throw,
    // which fails it.
    std::vector<Json> Play(const std::string& script) {
        testing_support::TempFolder save;
        const GameProcess run =
            GameProcess::Run({"--save", save.Path().string()}, work.Path(), script);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        std::vector<Json> answers;
        for (const std::string& line : run.Lines()) answers.push_back(Json::parse(line));
        return answers;
    }
    // To the chapter of that developer-panel entry; on levels 8, 11, 14... the loading scene
    // offers the starter pack first, which is declined.
    static std::string Jump(const std::string& entry, bool offer) {
        // Gives four commands, or six with the offer, and so as many answers: the positions used
        // by the tests that call it rest on these counts. The entry is pasted into the JSON as it
        // is, so it must hold no quote or backslash.
        std::string script = R"({"idle":true})"
                             "\n"
                             R"({"tap":"Open debug"})"
                             "\n"
                             R"({"tap":")" +
                             entry +
                             R"("})"
                             "\n"
                             R"({"idle":true})"
                             "\n";
        if (offer) script += R"({"tap":"No thanks"})" "\n" R"({"idle":true})" "\n";
        return script;
    }
    // The result points into the given screen and is valid only as long as the answers it came
    // from. With several items of one name the first is returned, and null when there is none.
    static const Json* WorldItem(const Json& screen, const std::string& name) {
        for (const Json& item : screen["world"]) {
            if (item["name"] == name) return &item;
        }
        return nullptr;
    }
    static bool PanelOpen(const Json& screen, const std::string& panel) {
        for (const Json& group : screen["groups"]) {
            // Both conditions are needed: a group with the right name that is not marked as a
            // panel does not count as an open one.
            if (group["panel"] == true && group["name"] == panel) return true;
        }
        return false;
    }

    // Holds the input and output files of the runs, apart from the save folder. A second Play in
    // the same test overwrites them, which does no harm because the answers are already parsed.
    testing_support::TempFolder work;
};

TEST_F(MiniGamePlayTest, FolderSortingIsPlayedByDragsAndEndsThroughTheSkip) {
    // The test plays twice. The first run only reads where the stacks and folders lie, and the
    // second repeats the same commands and adds a drag aimed with those positions.
    const std::string start = Jump("11:Chapter10", true) + R"({"screen":true})" "\n";
    const std::vector<Json> first = Play(start);
    // Six answers come from Jump with the offer and the seventh is the screen, at index 6.
    ASSERT_EQ(first.size(), 7u);
    const Json& screen = first[6]["screen"];
    ASSERT_EQ(screen["scene"], "Chapter10");
    // The closet's drawer would lie over the stacks: a game's chapter does not show it.
    EXPECT_FALSE(PanelOpen(screen, "ClothAndHandPanel")) << screen.dump();

    // The stacks and every dealt folder are within reach, each with its layer.
    const Json* stack = WorldItem(screen, "Stack 2");
    ASSERT_NE(stack, nullptr) << screen["world"].dump();
    EXPECT_EQ((*stack)["layer"], "FolderStack");
    std::vector<const Json*> folders;
    std::vector<double> taken;  // screen heights of the folders on stack 2
    for (const Json& item : screen["world"]) {
        if (item["layer"] != "Folder") continue;
        // These pointers lead into the answers in first, which must stay unchanged while they are
        // in use.
        folders.push_back(&item);
        if (item["path"].get<std::string>().find("/Stack 2/") != std::string::npos) {
            taken.push_back(item["screen"][1].get<double>());
        }
    }
    ASSERT_GE(folders.size(), 16u);

    // A free slot of stack 2: slots are 0.128 apart, 600 pixels a unit, the centre at 3.5.
    const double x = (*stack)["screen"][0].get<double>();
    // One slot is 0.128 * 600 = 76.8 pixels, so slot 0 lies 3.5 * 76.8 = 268.8 pixels above the
    // centre and slot 7 as far below it.
    const double centre = (*stack)["screen"][1].get<double>();
    double freeY = 0;
    // The loop stops at the first free slot, with 0 standing for none found yet. A folder within
    // 10 pixels of a slot fills it: that leaves room for rounding and is far less than the 76.8
    // pixels between two slots.
    for (int slot = 0; slot < 8 && freeY == 0; ++slot) {
        const double y = centre + (3.5 - slot) * 0.128 * 600;
        bool occupied = false;
        for (double t : taken) occupied = occupied || std::abs(t - y) < 10;
        if (!occupied) freeY = y;
    }
    ASSERT_NE(freeY, 0);
    std::string moved;
    // The folder has to come from another stack. One already on stack 2 would have the right path
    // afterwards even if the drag had done nothing.
    for (const Json* folder : folders) {
        if ((*folder)["path"].get<std::string>().find("/Stack 2/") == std::string::npos) {
            moved = (*folder)["name"];
            break;
        }
    }
    const std::string drag = R"({"gesture":"drag","from":")" + moved + R"(","to":[)" +
                             std::to_string(x) + "," + std::to_string(freeY) +
                             R"(],"seconds":0.5})" "\n";
    const std::vector<Json> run = Play(start + drag +
                                       R"({"screen":true})" "\n"
                                       R"({"wait":6})" "\n"
                                       R"({"gesture":"tap","at":"Skip"})" "\n"
                                       R"({"idle":true})" "\n"
                                       R"({"screen":true})" "\n");
    // The seven answers of the first run are followed by the drag at 7, the screen at 8, the wait
    // at 9, the skip's tap at 10, the idle at 11 and the last screen at 12.
    ASSERT_EQ(run.size(), 13u);
    // The positions were measured in the first run, so they hold for this one only if both show
    // the same screen before the drag.
    EXPECT_EQ(run[6], first[6]) << "the same run";
    EXPECT_EQ(run[7]["gesture"], "drag") << run[7].dump();
    const Json* after = WorldItem(run[8]["screen"], moved);
    ASSERT_NE(after, nullptr);
    // The path names the stack a folder belongs to, so this proves that the folder changed stacks
    // and was not merely drawn in another place.
    EXPECT_NE((*after)["path"].get<std::string>().find("/Stack 2/"), std::string::npos)
        << (*after).dump();
    EXPECT_EQ(run[10]["gesture"], "tap") << run[10].dump();
    const Json& end = run[12]["screen"];
    EXPECT_EQ(end["scene"], "Chapter10");
    EXPECT_TRUE(PanelOpen(end, "GameWinsPanle")) << end.dump();
}

// The group is matched by the start of its name, so "AuctionUI" also takes in
// "AuctionUI/DialoguePanel". Only items of the kind "text" are kept, which leaves buttons out. The
// order is that of the screen.
std::vector<std::string> Texts(const Json& screen, const std::string& group) {
    std::vector<std::string> texts;
    for (const Json& g : screen["groups"]) {
        if (g["name"].get<std::string>().rfind(group, 0) != 0) continue;
        for (const Json& item : g["items"]) {
            if (item["kind"] == "text") texts.push_back(item["label"]);
        }
    }
    return texts;
}

TEST_F(MiniGamePlayTest, TheInspectionChartClimbsWhileHeldToTheEndLine) {
    // Jump without the offer gives answers 0 to 3, so the five screens below are answers 4, 8, 11,
    // 14 and 17. Where the line has to be seen under the finger, press and release are separate
    // commands with the screen between them.
    const std::vector<Json> run = Play(Jump("13:Chapter12", false) +
                                       R"({"screen":true})" "\n"
                                       R"({"gesture":"press","at":[540,960]})" "\n"
                                       R"({"gesture":"release"})" "\n"
                                       R"({"gesture":"hold","at":[540,960],"seconds":6})" "\n"
                                       R"({"screen":true})" "\n"
                                       R"({"gesture":"press","at":[540,960]})" "\n"
                                       R"({"wait":0.5})" "\n"
                                       R"({"screen":true})" "\n"
                                       R"({"gesture":"release"})" "\n"
                                       R"({"wait":0.3})" "\n"
                                       R"({"screen":true})" "\n"
                                       R"({"gesture":"hold","at":[540,960],"seconds":7})" "\n"
                                       R"({"idle":true})" "\n"
                                       R"({"screen":true})" "\n");
    ASSERT_EQ(run.size(), 18u);
    const Json& start = run[4]["screen"];
    ASSERT_EQ(start["scene"], "Chapter12");
    const auto shown = Texts(start, "ChartUI");
    EXPECT_NE(std::find(shown.begin(), shown.end(), "$500"), shown.end()) << start.dump();
    EXPECT_FALSE(PanelOpen(start, "LevelPanel")) << "the chart closes the head-up panels";

    const auto climbing = Texts(run[8]["screen"], "ChartUI");
    // The amount changes while the chart runs, so it is found by its dollar sign and not by its
    // value.
    const auto money = std::find_if(climbing.begin(), climbing.end(),
                                    [](const std::string& text) { return text.rfind("$", 0) == 0; });
    ASSERT_NE(money, climbing.end());
    // The number starts after the dollar sign. In a text such as "$512.34" the third character
    // from the end is the point, which is what the next check looks for.
    EXPECT_GT(std::stod(money->substr(1)), 500) << *money;
    EXPECT_EQ(money->substr(money->size() - 3, 1), ".") << "two decimals while it runs";
    // The line is drawn green while the finger holds it up, red once it lets go.
    const auto held = Texts(run[11]["screen"], "ChartUI");
    EXPECT_NE(std::find(held.begin(), held.end(), "Line: green"), held.end()) << run[11].dump();
    const auto falling = Texts(run[14]["screen"], "ChartUI");
    EXPECT_NE(std::find(falling.begin(), falling.end(), "Line: red"), falling.end());

    // The last hold has brought the chart to its end, so the level-complete panel is open and the
    // head-up panel that was closed at the start is back.
    const Json& end = run[17]["screen"];
    EXPECT_TRUE(PanelOpen(end, "GameWinsPanle")) << end.dump();
    EXPECT_TRUE(PanelOpen(end, "LevelPanel"));
}

// Counts whole labels, not parts of them. std::count gives a signed number, and the cast lets the
// tests compare it with unsigned literals.
std::size_t Count(const std::vector<std::string>& labels, const std::string& label) {
    return static_cast<std::size_t>(std::count(labels.begin(), labels.end(), label));
}

TEST_F(MiniGamePlayTest, TheMakeupIsTappedSpotBySpotThenTheChooserDressesHerToTheChapterEnd) {
    app_testing::Script script;
    script.JumpTo("Chapter15");
    script.Screen("choice");
    script.Tap("Do her makeup");
    script.Screen("face");
    // Each spot's name is also the mark of the screen taken after its tap, so screen("Chin") shows
    // the face just after the chin. The checks below depend on this order: the hair comes first
    // and the right cheek last.
    for (const char* spot : {"Hair", "Chin", "Left cheek", "Forehead", "Right cheek"}) {
        script.Add({{"gesture", "tap"}, {"at", spot}});
        script.Screen(spot, false);
    }
    script.Screen("chooser");
    // The makeup for an advertisement (settling plays it to its end), no necklace.
    script.Tap("Overlay/ChangeClothesPanel/MakeupPanel/Slot1");
    script.Tap("Overlay/ChangeClothesPanel/MakeupPanel/NextButton");
    script.Tap("Overlay/ChangeClothesPanel/NecklacePanel/NextButton");
    script.Screen("end");
    const std::vector<Json> run = Play(script.Text());
    ASSERT_EQ(run.size(), script.Size());
    // The written return type keeps this a reference into run. Without it the lambda would return
    // a copy, and a pointer that WorldItem found in that copy would not outlive the statement. An
    // index beyond the answers throws.
    const auto screen = [&](const std::string& mark) -> const Json& {
        return run.at(script.Line(mark))["screen"];
    };

    const Json& choice = screen("choice");
    ASSERT_EQ(choice["scene"], "Chapter15");
    EXPECT_EQ(app_testing::Labels(choice, "MakeupChoice"),
              (std::vector<std::string>{"Let her cry", "Do her makeup"}));
    // Through the face camera, 2637.6 pixels per unit over its distance of 0.5 to the face.
    const Json& face = screen("face");
    struct Spot {
        const char* name;
        double x, y;
        const char* layer;
    };
    // The forehead and chin lie on the middle line at 540, and the cheeks 317 pixels to either
    // side of it: 540 - 317 = 223 and 540 + 317 = 857.
    for (const Spot& spot :
         {Spot{"Left cheek", 223, 854, "Face"}, Spot{"Right cheek", 857, 854, "Face"},
          Spot{"Forehead", 540, 1382, "Face"}, Spot{"Chin", 540, 432, "Face"},
          Spot{"Hair", 972, 1535, "Hair"}}) {
        SCOPED_TRACE(spot.name);
        const Json* item = WorldItem(face, spot.name);
        ASSERT_NE(item, nullptr) << face["world"].dump();
        EXPECT_EQ((*item)["layer"], spot.layer);
        // The positions are compared without any tolerance, so a small change of the camera or of
        // a spot shows up here. JSON numbers compare by value, so it does not matter whether the
        // game writes 223 or 223.0.
        EXPECT_EQ((*item)["screen"], Json::array({spot.x, spot.y}));
    }
    const auto tips = [&](const std::string& mark) {
        return app_testing::Labels(screen(mark), "MakeupTips");
    };
    EXPECT_EQ(Count(tips("face"), "makeup_tip"), 4u);
    EXPECT_EQ(Count(tips("face"), "hand_point"), 1u);
    // The hair covers no spot and keeps the hand; the first face tap takes it.
    EXPECT_EQ(WorldItem(screen("Hair"), "Hair"), nullptr);
    EXPECT_EQ(Count(tips("Hair"), "makeup_tip"), 4u);
    EXPECT_EQ(Count(tips("Hair"), "hand_point"), 1u);
    // The chin is the first spot of the face to be tapped: one of the four tips goes, and the hand
    // with it.
    EXPECT_EQ(Count(tips("Chin"), "makeup_tip"), 3u);
    EXPECT_EQ(Count(tips("Chin"), "hand_point"), 0u);
    EXPECT_EQ(WorldItem(screen("Chin"), "Chin"), nullptr);
    EXPECT_NE(WorldItem(screen("Chin"), "Left cheek"), nullptr);
    // The forehead is the fourth tap and the right cheek is still to come, so the chooser must not
    // have opened yet.
    EXPECT_FALSE(PanelOpen(screen("Forehead"), "ChangeClothesPanel")) << "one spot left";

    const Json& chooser = screen("chooser");
    // With the last spot done nothing of the face is left to touch, and the chooser opens on its
    // first page, the makeup.
    EXPECT_TRUE(chooser["world"].empty()) << chooser["world"].dump();
    ASSERT_TRUE(PanelOpen(chooser, "ChangeClothesPanel")) << chooser.dump();
    const auto slots = app_testing::Labels(chooser, "ChangeClothesPanel");
    ASSERT_FALSE(slots.empty());
    EXPECT_EQ(slots.front(), "Makeup");

    const Json& end = screen("end");
    EXPECT_EQ(end["scene"], "Chapter15");
    // The makeup tapped in Slot1 is still worn at the end of the chapter, after the necklace page
    // was passed without a choice.
    EXPECT_EQ(end["look"]["makeup"], "makeup_smoky");
    EXPECT_EQ(end["counters"]["crowns"], 1) << "the advertisement's crown";
    EXPECT_FALSE(PanelOpen(end, "ChangeClothesPanel"));
    EXPECT_TRUE(PanelOpen(end, "GameWinsPanle")) << end.dump();
}

TEST_F(MiniGamePlayTest, TheInjuredCharacterIsTendedByTapsARubAndAHold) {
    app_testing::Script script;
    script.JumpTo("Chapter13");
    script.Screen("bullet");
    for (int tap = 0; tap < 3; ++tap) {
        // Each after the bullet's move of the one before.
        if (tap > 0) script.Add({{"wait", 0.2}});
        script.Add({{"gesture", "tap"}, {"at", "Bullet"}});
    }
    // The pause lets the pulled bullet drop out of view before the screen is taken, and the one
    // after the rub lets the next instruction appear.
    script.Add({{"wait", 0.6}});
    script.Screen("wipe", false);
    script.Add({{"gesture", "rub"}, {"at", "Wound"}, {"seconds", 1.5}});
    script.Add({{"wait", 0.8}});
    script.Screen("bandage", false);
    // The hold is aimed at a point of the screen and not at a named item, as the rub and the taps
    // are.
    script.Add({{"gesture", "hold"}, {"at", {540, 300}}, {"seconds", 1.1}});
    script.Screen("end");
    const std::vector<Json> run = Play(script.Text());
    ASSERT_EQ(run.size(), script.Size());
    const auto screen = [&](const std::string& mark) -> const Json& {
        return run.at(script.Line(mark))["screen"];
    };

    const Json& start = screen("bullet");
    ASSERT_EQ(start["scene"], "Chapter13");
    // Each of these items lies on a layer of its own name, so one word serves for both checks.
    for (const char* reach : {"Bullet", "Wound", "Arm"}) {
        const Json* item = WorldItem(start, reach);
        ASSERT_NE(item, nullptr) << reach << " " << start["world"].dump();
        EXPECT_EQ((*item)["layer"], reach);
    }
    // The whole list is compared, so the instruction must be the only text shown. The same holds
    // for the next two stages, where a leftover of the stage before would fail the check.
    EXPECT_EQ(Texts(start, "InjuredUI"),
              std::vector<std::string>{"Tap the bullet three times to pull it out."});

    const Json& wipe = screen("wipe");
    EXPECT_EQ(WorldItem(wipe, "Bullet"), nullptr) << "pulled out: it falls out of view";
    EXPECT_EQ(Texts(wipe, "InjuredUI"),
              std::vector<std::string>{"Rub the wound with the swab to wipe the blood away."});
    EXPECT_EQ(Texts(screen("bandage"), "InjuredUI"),
              std::vector<std::string>{"Hold your finger down to bandage the arm."});

    const Json& end = screen("end");
    // No instruction may stay behind once the arm is bandaged.
    EXPECT_TRUE(Texts(end, "InjuredUI").empty());
    EXPECT_TRUE(PanelOpen(end, "GameWinsPanle")) << end.dump();
}

// The heroine takes the smaller raise every turn: 350, 950, 2000, 3500, then the limit.
TEST_F(MiniGamePlayTest, TheCharityAuctionIsBidToItsLimitByTapsOnTheOptions) {
    app_testing::Script script;
    script.JumpTo("Chapter14");
    script.Screen("first");
    // After the first bid only a fixed time passes, so that the screen shows the host announcing
    // it. The later bids wait for the game to come to rest, which brings up the next options.
    script.Add({{"gesture", "tap"}, {"at", "350M"}});
    script.Add({{"wait", 1.2}});
    script.Screen("host", false);
    for (const char* bid : {"950M", "2000M", "3500M"}) {
        script.Idle();
        script.Add({{"gesture", "tap"}, {"at", bid}});
    }
    script.Screen("last");
    script.Add({{"gesture", "tap"}, {"at", "5000M"}});
    // This wait has to end between two events: the head-up panels are back by then, but the
    // level-complete panel is not open yet. The screen marked "end" then shows it open.
    script.Add({{"wait", 3.7}});
    script.Screen("ended", false);
    script.Screen("end");
    const std::vector<Json> run = Play(script.Text());
    ASSERT_EQ(run.size(), script.Size());
    const auto screen = [&](const std::string& mark) -> const Json& {
        return run.at(script.Line(mark))["screen"];
    };

    const Json& first = screen("first");
    ASSERT_EQ(first["scene"], "Chapter14");
    // The options are buttons, so they are missing from Texts and are read through Labels on the
    // next line.
    EXPECT_EQ(Texts(first, "AuctionUI"), std::vector<std::string>{"View: LiraeCamera"});
    EXPECT_EQ(app_testing::Labels(first, "AuctionUI/DialoguePanel"),
              (std::vector<std::string>{"350M", "450M", "Let a guest bid"}));
    EXPECT_FALSE(PanelOpen(first, "LevelPanel")) << "the auction clears the head-up panels";
    EXPECT_EQ(Texts(screen("host"), "AuctionUI"),
              (std::vector<std::string>{"View: LiraeCamera", "Highest bid: 350M"}));
    // At the limit only one option is left: there is no higher raise, and no guest can be let in.
    EXPECT_EQ(app_testing::Labels(screen("last"), "AuctionUI/DialoguePanel"),
              std::vector<std::string>{"5000M"});

    // The limit reached: the host's question, then the head-up panels come back (not the closet).
    const Json& ended = screen("ended");
    EXPECT_EQ(Texts(ended, "AuctionUI"), std::vector<std::string>{"View: LiraeCamera"});
    for (const char* panel : {"LevelPanel", "MoneyPanel", "VolumePanel", "GemCountPanel"}) {
        EXPECT_TRUE(PanelOpen(ended, panel)) << panel << " " << ended.dump();
    }
    EXPECT_FALSE(PanelOpen(ended, "ClothAndHandPanel"));
    EXPECT_FALSE(PanelOpen(ended, "GameWinsPanle")) << "the closing timeline runs first";
    EXPECT_TRUE(PanelOpen(screen("end"), "GameWinsPanle"));
}

// The names keep the order of the answer, so a comparison of two lists checks the order as well as
// the items.
std::vector<std::string> WorldNames(const Json& screen) {
    std::vector<std::string> names;
    for (const Json& item : screen["world"]) names.push_back(item["name"]);
    return names;
}

TEST_F(MiniGamePlayTest, TheHouseIsTidiedAreaByAreaByTapsThenItsFinaleEndsTheChapter) {
    app_testing::Script script;
    script.JumpTo("Chapter11");
    script.Screen("Desk");
    script.Add({{"gesture", "tap"}, {"at", "Paper 2"}});  // every paper of the desk
    script.Add({{"wait", 1}});
    script.Screen("papers", false);
    // The desk holds five items but takes three taps, one for each kind. In the same way one
    // doughnut is tapped for both on the sofa and one carton for both in the kitchen, and the next
    // stage must still be reached.
    for (const char* goods : {"Cup 1", "Book 1"}) script.Add({{"gesture", "tap"}, {"at", goods}});
    script.Screen("Sofa");
    // The finale's own item is in sight but belongs to no area: the tap does nothing.
    script.Add({{"gesture", "tap"}, {"at", "Printer"}});
    script.Screen("printer", false);
    for (const char* goods : {"Controller", "Doughnut 2", "Bottle 1"}) {
        script.Add({{"gesture", "tap"}, {"at", goods}});
    }
    script.Screen("Kitchen");
    for (const char* goods : {"Carton 1", "Bin", "Cube"})
        script.Add({{"gesture", "tap"}, {"at", goods}});
    // One second into the finale the printer is still on its way, which the checks at the end of
    // the test rely on.
    script.Add({{"wait", 1}});
    script.Screen("finale", false);
    script.Screen("end");
    const std::vector<Json> run = Play(script.Text());
    ASSERT_EQ(run.size(), script.Size());
    const auto screen = [&](const std::string& mark) -> const Json& {
        return run.at(script.Line(mark))["screen"];
    };
    const auto panel = [&](const std::string& mark) {
        return app_testing::Labels(screen(mark), "GameUI/ItemPanel");
    };
    const std::string hint = "Tap an item to tidy it.";
    using Names = std::vector<std::string>;

    // Each area in turn through its own camera: its items within reach, its icons on the panel
    // with the tap hint, and the skip beside them.
    struct Area {
        const char* mark;
        Names goods;
        Names icons;
    };
    // The mark of each area is the screen taken on reaching it, before any of its items is tapped.
    // The printer is in sight from the sofa but has no icon, since it belongs to the finale.
    for (const Area& area : {Area{"Desk",
                                  {"Paper 1", "Cup 1", "Paper 2", "Book 1", "Paper 3"},
                                  {"Paper", "PaperCup", "Book"}},
                             Area{"Sofa",
                                  {"Controller", "Doughnut 1", "Bottle 1", "Doughnut 2", "Printer"},
                                  {"GameHandle", "Doughnut", "Bottle"}},
                             Area{"Kitchen",
                                  {"Carton 1", "Bin", "Cube", "Carton 2"},
                                  {"Carton", "TrashCan", "MagicCube"}}}) {
        SCOPED_TRACE(area.mark);
        const Json& shown = screen(area.mark);
        ASSERT_EQ(shown["scene"], "Chapter11");
        EXPECT_EQ(WorldNames(shown), area.goods);
        Names expected = area.icons;
        expected.push_back(hint);
        // The whole panel is compared: the icons in their order, then the hint, and no "tidied"
        // mark yet.
        EXPECT_EQ(panel(area.mark), expected);
        EXPECT_EQ(Count(app_testing::Labels(shown, "GameUI"), "Skip"), 1u);
    }
    // One tap took the three papers and marked their icon; the hint has gone.
    EXPECT_EQ(WorldNames(screen("papers")), (Names{"Cup 1", "Book 1"}));
    // The mark follows the icon it belongs to, so here it is the paper that is done, while the cup
    // and the book are still open.
    EXPECT_EQ(panel("papers"), (Names{"Paper", "tidied", "PaperCup", "Book"}));
    // Panel and items are the same as before the tap on the printer, so the tap neither tidied
    // anything nor took the hint away.
    EXPECT_EQ(panel("printer"), panel("Sofa"));
    EXPECT_EQ(WorldNames(screen("printer")), WorldNames(screen("Sofa")));

    // The finale: back to the whole room, the panel gone, the printer sliding home (straight
    // ahead of the room camera), then the level-complete panel.
    const Json& finale = screen("finale");
    EXPECT_TRUE(panel("finale").empty());
    EXPECT_EQ(Count(app_testing::Labels(finale, "GameUI"), "Skip"), 0u);
    const Json* printer = WorldItem(finale, "Printer");
    ASSERT_NE(printer, nullptr) << finale["world"].dump();
    // The printer comes in from the right and ends at 540, the middle of the screen. Being more
    // than 20 pixels away from it shows that the slide is still going on, and the last check
    // demands the exact end position.
    EXPECT_GT((*printer)["screen"][0].get<double>(), 560);
    const Json& end = screen("end");
    EXPECT_TRUE(PanelOpen(end, "GameWinsPanle")) << end.dump();
    printer = WorldItem(end, "Printer");
    ASSERT_NE(printer, nullptr) << end["world"].dump();
    EXPECT_EQ((*printer)["screen"][0], 540);
}

TEST_F(MiniGamePlayTest, TheHouseSkipGoesStraightToTheFinaleAndLeavesNoHintBehind) {
    app_testing::Script script;
    script.JumpTo("Chapter11");
    script.Screen("Desk");
    script.Tap("Skip");
    // The mark belongs to the next command added, here a plain screen request straight after the
    // tap on the skip.
    script.Mark("skipped");
    script.Add({{"screen", true}});
    script.Screen("end");
    const std::vector<Json> run = Play(script.Text());
    ASSERT_EQ(run.size(), script.Size());
    const Json& desk = run.at(script.Line("Desk"))["screen"];
    ASSERT_EQ(desk["scene"], "Chapter11");
    // The items must be there before the skip, or the empty list after it would prove nothing.
    ASSERT_FALSE(desk["world"].empty());
    EXPECT_TRUE(run.at(script.Line("skipped"))["screen"]["world"].empty()) << "every item hidden";
    const Json& end = run.at(script.Line("end"))["screen"];
    EXPECT_TRUE(PanelOpen(end, "GameWinsPanle")) << end.dump();
    // The group must be empty as a whole, which covers the hint, the icons and the skip button
    // together.
    EXPECT_TRUE(app_testing::Labels(end, "GameUI").empty()) << end.dump();
}

// A game's texts are terms of the table: on a French phone the house's hint and skip are French.
TEST_F(MiniGamePlayTest, OnAFrenchPhoneTheHouseShowsItsHintAndSkipInFrench) {
    app_testing::Script script;
    // The language is set before the jump, so the house is already entered in French.
    script.Add({{"language", "French"}});
    script.JumpTo("Chapter11");
    script.Screen("Desk");
    const std::vector<Json> run = Play(script.Text());
    ASSERT_EQ(run.size(), script.Size());
    const Json& desk = run.at(script.Line("Desk"))["screen"];
    ASSERT_EQ(desk["scene"], "Chapter11");
    // Only the hint is translated, while the icons keep the same names as in English.
    EXPECT_EQ(app_testing::Labels(desk, "GameUI/ItemPanel"),
              (std::vector<std::string>{"Paper", "PaperCup", "Book",
                                        "Touchez un objet pour le ranger."}));
    const auto labels = app_testing::Labels(desk, "GameUI");
    // Both counts are needed: the French word must be shown once, and the English one must not
    // stand beside it.
    EXPECT_EQ(Count(labels, "Passer"), 1u) << desk.dump();
    EXPECT_EQ(Count(labels, "Skip"), 0u);
}

}  // namespace
