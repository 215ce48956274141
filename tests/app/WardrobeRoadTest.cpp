#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameProcess.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "support/TempFolder.h"

namespace {

using app_testing::GameProcess;
using Json = nlohmann::ordered_json;

constexpr const char* kChooser = "Overlay/ChangeClothesPanel/";

// The wardrobe's road through the executable on a save at the interview chapter (level 8) with
// money, gems and two cloth tickets: the interview, the chooser's moment paid in every way, the
// closet, the meeting dress-up, and a restart.
class WardrobeRoadTest : public ::testing::Test {
protected:
    WardrobeRoadTest() {
        auto store = engine::SqlitePreferenceStore::Open(save / "prefs.db");
        store->SetInt("AppStoreReview", 1);
        store->SetString("GameData", R"({"level":8,"sceneIndex":7,"money":500,"gemCount":50,)"
                                     R"("clothTicketCount":2})");
    }

    // Each command after the game has settled; `mark` names the answer of a screen.
    void Tap(const std::string& pathOrLabel) {
        Add({{"idle", true}});
        Add({{"tap", pathOrLabel}});
    }
    void Screen(const std::string& mark) {
        Add({{"idle", true}});
        marks_[mark] = lines_.size();
        Add({{"screen", true}});
    }
    void Add(const Json& command) { lines_.push_back(command.dump()); }

    // Plays the commands so far; the screens by their marks.
    std::map<std::string, Json> Play() {
        std::string input;
        for (const std::string& line : lines_) input += line + "\n";
        const GameProcess run =
            GameProcess::Run({"--save", save.Path().string()}, work.Path(), input);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        const auto answers = run.Lines();
        EXPECT_EQ(answers.size(), lines_.size()) << run.err;
        std::map<std::string, Json> screens;
        for (std::size_t i = 0; i < answers.size(); ++i) {
            const Json answer = Json::parse(answers[i]);
            EXPECT_FALSE(answer.contains("error")) << answer.dump() << "\nline " << lines_[i];
            for (const auto& [mark, line] : marks_) {
                if (line == i) screens[mark] = answer["screen"];
            }
        }
        lines_.clear();
        marks_.clear();
        return screens;
    }

    static Json Look(const std::string& outfit, const std::string& hair, const std::string& colour,
                     const std::string& makeup, const std::string& necklace) {
        return {{"outfit", outfit},
                {"hair", hair},
                {"hairColor", colour},
                {"makeup", makeup},
                {"necklace", necklace}};
    }
    // The label and further texts of every item of a group, "dress1 | Money 300".
    static std::vector<std::string> Items(const Json& screen, const std::string& group) {
        std::vector<std::string> items;
        for (const Json& entry : screen["groups"]) {
            if (entry["name"] != group) continue;
            for (const Json& item : entry["items"]) {
                std::string text = item["label"];
                for (const Json& extra : item.value("texts", Json::array())) {
                    text += " | " + extra.get<std::string>();
                }
                items.push_back(text);
            }
        }
        return items;
    }

    testing_support::TempFolder save;
    testing_support::TempFolder work;
    std::vector<std::string> lines_;
    std::map<std::string, std::size_t> marks_;
};

TEST_F(WardrobeRoadTest, DressUpsChooserClosetAndTheLookAfterARestart) {
    // The interview: the offer first, then outfit 3 for a ticket.
    Tap("No thanks");
    Tap("InterviewDress/InterviewDressPanel/Outfit3");
    Tap("InterviewDress/InterviewDressPanel/NextButton");
    Tap("Open debug");
    Tap("09:Chapter8");
    // The chooser: an outfit for money, one for the last ticket, one for gems.
    Screen("outfits");
    Tap(std::string(kChooser) + "OutfitPanel/Slot0");
    Tap(std::string(kChooser) + "OutfitPanel/Slot1");
    Tap(std::string(kChooser) + "OutfitPanel/Slot2");
    Screen("paid outfits");
    Tap(std::string(kChooser) + "OutfitPanel/NextButton");
    // A hairstyle for an advertisement (settling plays it to its end).
    Tap(std::string(kChooser) + "HaircutPanel/Slot2");
    Tap(std::string(kChooser) + "HaircutPanel/NextButton");
    Tap(std::string(kChooser) + "HaircutColorPanel/Slot0");
    Tap(std::string(kChooser) + "HaircutColorPanel/NextButton");
    Screen("dressed");
    // The closet: back into the dress bought with money.
    Tap("Overlay/ClothAndHandPanel/Drawer/Cloth/ClothButton");
    Screen("closet");
    Tap("dress1");
    Screen("switched");
    // The meeting dress-up, to the level-complete panel and the next chapter.
    Tap("Open debug");
    Tap("10:Chapter9");
    Tap("No thanks");
    for (const char* step : {"OutfitStep", "HaircutStep", "HaircutColorStep", "MakeupStep"}) {
        Tap(std::string("MeetingDress/") + step + "/Slot1");
        Tap(std::string("MeetingDress/") + step + "/NextButton");
    }
    Screen("meeting");
    Tap("MeetingDress/NecklaceStep/NextButton");
    Screen("meeting done");
    // Level 10: the level-complete panel offers only its rewarded button.
    Tap("Overlay/GameWinsPanle/ADButton");
    // Level 11 passes the starter pack on its way.
    Tap("No thanks");
    Screen("next chapter");
    Add({{"quit", true}});
    const auto first = Play();

    const Json& outfits = first.at("outfits");
    EXPECT_EQ(outfits["scene"], "Chapter8");
    EXPECT_EQ(outfits["counters"]["clothTickets"], 1) << "one went on the interview";
    EXPECT_EQ(Items(outfits, "ChangeClothesPanel"),
              (std::vector<std::string>{
                  "Outfit", "dress1 | Money | 300", "dress2 | Cloth ticket | +1 crown",
                  "jacket3 | Gems | 5 | +2 crowns", "coat4 | Money | 500", "Next"}))
        << outfits.dump();
    const Json& paid = first.at("paid outfits");
    EXPECT_EQ(paid["counters"],
              Json::parse(R"({"money":200,"crowns":3,"gems":45,"clothTickets":0})"));
    EXPECT_EQ(paid["look"], Look("jacket3", "hair0", "colour_black", "makeup_natural", "none"));

    const Json& dressed = first.at("dressed");
    EXPECT_EQ(dressed["counters"],
              Json::parse(R"({"money":50,"crowns":4,"gems":45,"clothTickets":0})"));
    EXPECT_EQ(dressed["look"],
              Look("jacket3", "curls2", "colour_chestnut", "makeup_natural", "none"));

    const Json& closet = first.at("closet");
    const auto entries = Items(closet, "ClothAndHandPanel");
    EXPECT_NE(std::find(entries.begin(), entries.end(), "Outfits | 4/12"), entries.end())
        << closet.dump();
    EXPECT_NE(std::find(entries.begin(), entries.end(), "Hairstyles | 2/6"), entries.end());
    EXPECT_EQ(first.at("switched")["look"]["outfit"], "dress1");

    const Json& meeting = first.at("meeting");
    EXPECT_EQ(meeting["scene"], "Chapter9");
    EXPECT_EQ(meeting["look"],
              Look("office8", "bob1", "colour_chestnut", "makeup_natural", "none"));
    EXPECT_EQ(Items(first.at("meeting done"), "GameWinsPanle").empty(), false);
    // The chapter after the meeting comes up, after a save point.
    EXPECT_EQ(first.at("next chapter")["scene"], "Chapter10");
    // The saved look, with the necklace the meeting's Next stored.
    const Json look = Look("office8", "bob1", "colour_chestnut", "makeup_natural", "pearl");

    // A new run on the same save wears the same look in a chapter.
    Tap("Open debug");
    Tap("01:Chapter1");
    Screen("restarted");
    Add({{"quit", true}});
    EXPECT_EQ(Play().at("restarted")["look"], look);
}

// The chooser's drag turns the heroine about her up axis: 400 pixels in 0.5 s are 30 frames of
// 1.2346 hundredths of the screen's width, at 180 degrees a second per hundredth.
TEST_F(WardrobeRoadTest, ADragAcrossTheChooserTurnsTheHeroineAndOneBackTurnsHerBack) {
    engine::SqlitePreferenceStore::Open(save / "prefs.db")
        ->SetString("GameData", R"({"level":9,"sceneIndex":8,"money":500})");
    Screen("chooser");
    Add({{"gesture", "drag"}, {"from", {300, 1000}}, {"to", {700, 1000}}, {"seconds", 0.5}});
    Screen("turned");
    Add({{"gesture", "drag"}, {"from", {700, 1000}}, {"to", {300, 1000}}, {"seconds", 0.5}});
    Screen("back");
    const auto screens = Play();

    const Json& chooser = screens.at("chooser");
    ASSERT_EQ(chooser["scene"], "Chapter8");
    ASSERT_FALSE(Items(chooser, "ChangeClothesPanel").empty()) << chooser.dump();
    const Json still = Look("suit0", "hair0", "colour_black", "makeup_natural", "none");
    EXPECT_EQ(chooser["look"], still) << "she stands as the scene put her";
    Json turned = still;
    turned["turn"] = -111.1;
    EXPECT_EQ(screens.at("turned")["look"], turned);
    EXPECT_EQ(Items(screens.at("turned"), "ChangeClothesPanel"), Items(chooser, "ChangeClothesPanel"))
        << "the drag pressed no slot";
    EXPECT_EQ(screens.at("back")["look"], still);
}

}  // namespace
