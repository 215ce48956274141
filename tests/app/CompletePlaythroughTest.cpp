#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/LiveGame.h"
#include "content/ContentPack.h"
#include "support/TempFolder.h"

// The whole sample game through the executable, from a fresh save to the end-of-content
// screen, chapter by chapter of the chapter list: every conversation, the failed chapter
// replayed, the gem choice without gems and the offer it brings declined, an advertisement
// closed and others watched to their end, follows, the dog adopted and cared for, the
// renovation switched on and played, the starter pack bought on the purchase sheet, a shop
// purchase, the network lost and back, the interview and meeting dress-ups and the chooser in
// between, the closet, a bonus episode opened with crowns bought with gems, each mini-game
// played, and the game closed and started again in the middle of the chapter road and of
// each side trip (dog care, renovation, bonus episode). The player presses only what the
// screen shows; the plan below says which of several things to press. At the end the saved
// records and the trace (progression in order, each payment granted once) are checked.
namespace {

using app_testing::LiveGame;
using Json = nlohmann::ordered_json;

struct Button {
    std::string path;
    // The label and the further texts, "3. Invite him to a late dinner. | 10 | gems".
    std::string text;
};

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The progression id of a level: "0007".
std::string LevelId(std::size_t level) {
    std::string id = std::to_string(level);
    return std::string(4 - std::min<std::size_t>(id.size(), 4), '0') + id;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class CompletePlaythroughTest : public ::testing::Test {
protected:
    // The game on the save folder, its trace in a file of its own for each start.
    // With STORY_PLAYTHROUGH_RECORD naming a folder, each start's commands are kept there as
    // a script ("start-N.jsonl"), which the playthrough benchmark plays again.
    void Start() {
        visit_.clear();
        if (const char* folder = std::getenv("STORY_PLAYTHROUGH_RECORD")) {
            record_ = std::ofstream(std::filesystem::path(folder) /
                                    ("start-" + std::to_string(starts_) + ".jsonl"));
        }
        const auto trace = work / ("trace-" + std::to_string(starts_++) + ".jsonl");
        game_ = std::make_unique<LiveGame>(
            std::vector<std::string>{"--save", save.Path().string(), "--trace", trace.string()},
            work / "stderr.txt");
    }
    // Closed as a player closes it: the game writes nothing on the way out.
    void Restart(const std::string& where) {
        restarts_.push_back(where + " in " + scene_);
        Ask({{"quit", true}});
        EXPECT_EQ(game_->Wait(), 0);
        Start();
    }

    Json Ask(const Json& command) {
        if (record_.is_open()) record_ << command.dump() << '\n';
        const auto answer = game_->Ask(command);
        if (!answer) throw std::runtime_error("no answer to " + command.dump());
        EXPECT_FALSE(answer->contains("error")) << command.dump() << " -> " << answer->dump();
        return *answer;
    }
    // The screen once the game waits for the player; `settle` false: at once, before an
    // advertisement plays itself to its end.
    Json Look(bool settle = true) {
        if (settle) Ask({{"idle", true}});
        Json screen = Ask({{"screen", true}})["screen"];
        scene_ = screen["scene"];
        buttons_.clear();
        for (const Json& group : screen["groups"]) {
            if (group["name"].get<std::string>().rfind("Overlay/DebugPanel", 0) == 0) continue;
            for (const Json& item : group["items"]) {
                if (!item.contains("button")) continue;
                std::string text = item.value("label", "");
                for (const Json& more : item.value("texts", Json::array()))
                    text += " | " + more.get<std::string>();
                buttons_.push_back({item["path"], text});
            }
        }
        return screen;
    }
    // The first button whose path ends so.
    const Button* Find(const std::string& end) const {
        for (const Button& button : buttons_) {
            if (EndsWith(button.path, end)) return &button;
        }
        return nullptr;
    }
    void Tap(const std::string& path) {
        pressed_.push_back(scene_ + ": " + path);
        Ask({{"tap", path}});
    }
    bool TapIf(const std::string& end) {
        const Button* button = Find(end);
        if (button == nullptr) return false;
        Tap(button->path);
        return true;
    }
    // True the first time only.
    bool Once(const std::string& goal) { return done_.insert(goal).second; }
    bool Done(const std::string& goal) const { return done_.contains(goal); }

    // What a rewarded advertisement asks for: the first is closed, the others watched.
    void AnswerAdvertisement() {
        const Json screen = Look(false);
        if (!Find("Advertisement/Watch")) return;
        Tap(Once("an advertisement closed") ? "Close" : "Watch to the end");
            ++ads_;
    }

    bool Step(const Json& screen);
    bool Respond();
    bool DressUp();
    bool PlayWorld(const Json& screen);
    bool TapOwnButton();
    bool Hold();
    bool SideTrip();

    std::vector<Json> Trace(const std::string& kind) const {
        std::vector<Json> calls;
        for (int start = 0; start < starts_; ++start) {
            std::ifstream in(work / ("trace-" + std::to_string(start) + ".jsonl"));
            for (std::string line; std::getline(in, line);) {
                Json call = Json::parse(line);
                if (call["kind"] == kind) calls.push_back(std::move(call["args"]));
            }
        }
        return calls;
    }

    testing_support::TempFolder save;
    testing_support::TempFolder work;
    std::unique_ptr<LiveGame> game_;
    int starts_ = 0;
    std::ofstream record_;
    std::string scene_;
    std::vector<Button> buttons_;
    std::set<std::string> done_;
    // How often each world object was touched.
    std::map<std::string, int> touches_;
    // What this start of the game has done in the side trip it is in.
    std::set<std::string> visit_;
    std::vector<std::string> pressed_;
    std::vector<std::string> restarts_;
    int ads_ = 0;
    Json counters_;
    // The screen while the phone is offline.
    Json offline_;
    std::string shopScene_;
};

// A response of the conversation's menu: the plan's choice where it has one, else the
// advertisement's (crowns for the bonus episode), else the first.
bool CompletePlaythroughTest::Respond() {
    std::vector<const Button*> responses;
    for (const Button& button : buttons_) {
        if (button.text.size() > 2 && std::isdigit(static_cast<unsigned char>(button.text[0])) &&
            button.text[1] == '.')
            responses.push_back(&button);
    }
    if (responses.empty()) return false;
    const Button* pick = responses.front();
    for (const Button* response : responses) {
        if (EndsWith(response->text, "| AD")) pick = response;
    }
    for (const Button* response : responses) {
        const bool gems = EndsWith(response->text, "| gems");
        if (scene_ == "Chapter1" && gems && Once("a gem choice without gems")) pick = response;
        if (scene_ == "Chapter3" && Contains(response->text, "Throw") && Once("a chapter failed"))
            pick = response;
        if (gems && counters_["gems"].get<int>() >= 100) pick = response;
        if (scene_ == "Chapter4" && gems && Once("a gem choice")) pick = response;
    }
    Tap(pick->path);
    if (EndsWith(pick->text, "| AD")) AnswerAdvertisement();
    // The chapter road, closed and opened again in the middle of a conversation.
    if (scene_ == "Chapter2" && Once("a restart on the chapter road")) Restart("conversation");
    return true;
}

// The dress-ups and the chooser: in each panel a slot (crowns where there are some to win, an
// advertisement once, a cloth ticket while there is one), then Next.
bool CompletePlaythroughTest::DressUp() {
    static const std::regex slot(".*/(Outfit|Slot)[0-9]+$");
    std::vector<const Button*> slots;
    const Button* next = nullptr;
    for (const Button& button : buttons_) {
        if (std::regex_match(button.path, slot)) slots.push_back(&button);
        if (EndsWith(button.path, "NextButton") && next == nullptr) next = &button;
    }
    if (slots.empty() && next == nullptr) return false;
    const std::string panel = (slots.empty() ? next : slots.front())->path;
    if (!slots.empty() && Once("a slot in " + panel.substr(0, panel.rfind('/')))) {
        const Button* pick = slots.front();
        for (const Button* candidate : slots) {
            if (Contains(candidate->text, "Cloth ticket") && counters_["clothTickets"] > 0)
                pick = candidate;
        }
        for (const Button* candidate : slots) {
            if (Contains(candidate->text, "crown") && Contains(candidate->text, "Gems"))
                pick = candidate;
        }
        for (const Button* candidate : slots) {
            if (Contains(candidate->text, "Watch an ad") && Once("a dress-up advertisement"))
                pick = candidate;
        }
        Tap(pick->path);
        if (Contains(pick->text, "Watch an ad")) AnswerAdvertisement();
        return true;
    }
    if (next != nullptr) {
        // The closet, once the chooser has dressed her: back into the first outfit.
        if (scene_ == "Chapter8" && Once("the closet") &&
            TapIf("ClothAndHandPanel/Drawer/Cloth/ClothButton")) {
            Look();
            TapIf("dress1");
            Look();
            TapIf("ClothAndHandPanel/Drawer/Cloth/ClothButton");
            return true;
        }
        Tap(next->path);
        return true;
    }
    Tap(slots.front()->path);
    return true;
}

// The mini-games by what a finger can reach: a folder dragged; every other object tapped up to
// three times, then rubbed, then held (a bullet pulled by taps, a wound wiped by a rub, an arm
// bandaged by a hold; the house's pieces and the face's spots go at the first tap); the game's
// own skip once nothing is left to try.
bool CompletePlaythroughTest::PlayWorld(const Json& screen) {
    const Json world = screen.value("world", Json::array());
    if (world.empty()) return false;
    for (const Json& item : world) {
        const std::string layer = item["layer"];
        const std::string name = item["name"];
        if (layer == "Folder") {
            if (!Once("a folder dragged")) continue;
            Ask({{"gesture", "drag"}, {"from", name}, {"to", Json::array({420, 1300})},
                 {"seconds", 0.5}});
            return true;
        }
        int& touches = touches_[name];
        if (layer == "FolderStack" || touches == 5) continue;
        const char* gesture = ++touches <= 3 ? "tap" : touches == 4 ? "rub" : "hold";
        Json command{{"gesture", gesture}, {"at", name}};
        if (touches > 3) command["seconds"] = 1.5;
        Ask(command);
        return true;
    }
    return TapIf("GameUI/ContinueButton") || TapIf("GameUI/CoutinueButton");
}

// The first button of the chapter's own interface (the head-up panels are the overlay's).
bool CompletePlaythroughTest::TapOwnButton() {
    for (const Button& button : buttons_) {
        if (button.path.rfind("Overlay/", 0) == 0 || button.path.rfind("Dialogue UI/", 0) == 0)
            continue;
        Tap(button.path);
        return true;
    }
    return false;
}

bool CompletePlaythroughTest::Hold() {
    Ask({{"gesture", "hold"}, {"at", Json::array({540, 960})}, {"seconds", 7}});
    return true;
}

// Dog care, the renovation and the bonus episode, each closed and opened again once on the
// way.
bool CompletePlaythroughTest::SideTrip() {
    if (scene_ == "DogFeed") {
        if (Find("CareMenu/FeedButton") && Once("a restart in dog care")) {
            Restart("dog care");
            return true;
        }
        // A restart forgets what was not saved: each visit plays and feeds again.
        for (const char* step : {"BasinPanel/BasinButton", "BasinPanel/ConfirmButton",
                                 "HousePanel/HouseButton", "HousePanel/ConfirmButton",
                                 "InteractPanel/List/Interaction", "FeedPanel/FreeFood"}) {
            if (Find(step) && visit_.insert(step).second) return TapIf(step);
        }
        if (TapIf("Collect/CollectButton")) {
            done_.insert("the dog cared for");
            return true;
        }
        if (!visit_.contains("InteractPanel/List/Interaction") && TapIf("CareMenu/InteractButton"))
            return true;
        if (!visit_.contains("FeedPanel/FreeFood") && TapIf("CareMenu/FeedButton")) return true;
        return TapIf("CareMenu/ExitButton");
    }
    if (scene_ == "Renovation Scene") {
        if (Done("renovated") && Once("a restart in the renovation")) {
            Restart("renovation");
            return true;
        }
        if (TapIf("SelectPanel/AButton") && TapIf("SelectPanel/ContinueButton")) {
            done_.insert("renovated");
            return true;
        }
        if (counters_["money"].get<int>() >= 300 && TapIf("UpgradePanel/UpgradeButton"))
            return true;
        return TapIf("Renovation/BackToStoryButton");
    }
    return false;
}

// One press on the way: what the screen asks for first, then the plan.
bool CompletePlaythroughTest::Step(const Json& screen) {
    counters_ = screen["counters"];
    if (Find("PurchaseSheet/Buy")) {
        Tap("Buy");
        return true;
    }
    if (Find("StarterPackPanel/NoThanksButton")) {
        // Declined the first time, bought the next on the purchase sheet.
        if (!Once("the offer declined") && Once("the offer accepted"))
            return TapIf("StarterPackPanel/BuyButton");
        return TapIf("StarterPackPanel/NoThanksButton");
    }
    if (TapIf("ScoringPanel/Star[4]/Image") || TapIf("FullMarksPanel/NotNowButton")) return true;
    if (TapIf("GameFailPanel/ContinueButton")) return true;
    if (Find("GoRenovationPanel/ContinueButton")) {
        return TapIf(Once("the renovation visited") ? "GoRenovationPanel/ContinueButton"
                                                    : "GoRenovationPanel/SkipButton");
    }
    if (TapIf("GetCrownPanel/GetCrownButton")) return true;
    if (Find("BonusEpisodePanel/Episodes/Episode")) {
        if (Once("the bonus episode chosen")) {
            TapIf("BonusEpisodePanel/Episodes/Episode");
            // Closed and opened again while the episode's page shows.
            const Json episode = Look(false);
            if (Find("GetCrownPanel/GetCrownButton")) {
                done_.erase("the bonus episode chosen");
                return true;
            }
            const std::string chapter = scene_;
            Ask({{"wait", 1}});
            Look(false);
            if (scene_ != chapter) {
                done_.insert("a bonus episode");
                if (Once("a restart in the bonus episode")) Restart("bonus episode");
            }
            return true;
        }
        return TapIf("BonusEpisodePanel/ContinueButton");
    }
    if (SideTrip()) return true;
    if (scene_ == "DogAdopt") done_.insert("the dog adopted");
    if (Respond()) return true;
    if (TapIf("Continue Button")) return true;
    // The level-complete panel: follows for gems, the bonus episodes once there are crowns
    // enough, the dog after its adoption, the reward.
    for (const char* follow : {"InstagramButton", "FacebookButton", "TikTokButton"}) {
        if (Find(std::string("GameWinsPanle/URLPanel/") + follow) &&
            Once(std::string("followed on ") + follow))
            return TapIf(std::string("GameWinsPanle/URLPanel/") + follow);
    }
    if (counters_["crowns"].get<int>() >= 15 && Find("GameWinsPanle/EpisodeButton")) {
        // The episodes open at the level-complete panel after the one that saw 15 crowns.
        if (Done("15 crowns seen") && Once("the bonus episodes opened"))
            return TapIf("GameWinsPanle/EpisodeButton");
        done_.insert("15 crowns seen");
    }
    // The dog, once adopted, until its care is done (a restart may come in between).
    if (Done("the dog adopted") && !Done("the dog cared for") && TapIf("GameWinsPanle/DogButton"))
        return true;
    // A gem pack from the shop once the dog is cared for, and the network lost and found at
    // the next level-complete panel.
    const bool panel = Find("GameWinsPanle/ContinueButton") != nullptr;
    if (panel && Done("the dog cared for") && Once("a shop purchase")) {
        TapIf("GemCountPanel/OpenIAPShopPanel");
        Look();
        TapIf("IAPShopPanel/SPackButton");
        Look();
        Tap("Buy");
        Look();
        TapIf("IAPShopPanel/CloseButton");
        shopScene_ = scene_;
        return true;
    }
    if (panel && Done("a shop purchase") && scene_ != shopScene_ && Once("the network lost")) {
        Ask({{"network", false}});
        Ask({{"idle", true}});
        offline_ = Look(false);
        Ask({{"network", true}});
        return true;
    }
    if (TapIf("GameWinsPanle/ContinueButton")) return true;
    if (Find("GameWinsPanle/ADButton")) {
        Tap(Find("GameWinsPanle/ADButton")->path);
        AnswerAdvertisement();
        return true;
    }
    // The makeup chapter's choice: she cries once, then her makeup is done.
    if (Find("MakeupChoice/MakeupButton"))
        return TapIf(Once("she cried") ? "MakeupChoice/CryButton" : "MakeupChoice/MakeupButton");
    if (DressUp()) return true;
    if (PlayWorld(screen)) return true;
    return TapIf("NoThanksButton") || TapOwnButton() || Hold();
}

TEST_F(CompletePlaythroughTest, FromAFreshSaveToTheEndOfContentThroughEveryPartOfTheGame) {
    const auto chapters =
        SceneNameConfig::Load(ContentPack::DefaultDataDir() / "scene_names.json");
    ASSERT_TRUE(chapters.has_value());
    Start();
    std::vector<std::string> road;
    constexpr int kMostPresses = 2000;
    for (int press = 0; press < kMostPresses; ++press) {
        const Json screen = Look();
        const bool chapter = std::find(chapters->sceneNames.begin(), chapters->sceneNames.end(),
                                       scene_) != chapters->sceneNames.end();
        if (chapter && (road.empty() || road.back() != scene_)) road.push_back(scene_);
        if (scene_ == ContentPack::kEndOfContentScene) break;
        ASSERT_TRUE(Step(screen)) << "nothing to press in " << scene_ << ": " << screen.dump();
    }
    // Every chapter of the list, in its order, to the end of the content.
    EXPECT_EQ(road, chapters->sceneNames);
    for (const char* goal :
         {"a gem choice without gems", "the offer declined", "a gem choice", "a chapter failed",
          "an advertisement closed", "followed on InstagramButton", "the dog adopted",
          "the dog cared for", "the renovation visited", "renovated", "the offer accepted",
          "a shop purchase", "the network lost", "a dress-up advertisement", "the closet",
          "the bonus episodes opened", "a bonus episode", "a folder dragged", "she cried",
          "a restart on the chapter road", "a restart in dog care", "a restart in the renovation",
          "a restart in the bonus episode"}) {
        EXPECT_TRUE(Done(goal)) << goal;
    }
    EXPECT_GT(ads_, 3) << "advertisements answered";
    bool notice = false;
    for (const Json& group : offline_["groups"])
        notice = notice || Contains(group["name"], "NetworkDetection");
    EXPECT_TRUE(notice) << "the offline notice: " << offline_.dump();

    // The saved records: what a restart reads is what the game holds, at the last level.
    const Json records = Ask({{"records", true}})["records"];
    EXPECT_EQ(records["saving"], "on");
    EXPECT_EQ(records["saved"], records["memory"]);
    const Json& game = records["saved"]["GameData"];
    EXPECT_EQ(game["level"].get<std::size_t>(), chapters->sceneNames.size());
    for (const char* flag : {"isDogAdopt", "isBuildHouse", "isNoADS", "isEpisodeUnlock"}) {
        EXPECT_EQ(game[flag], true) << flag;
    }
    bool episode = false;
    for (const Json& entry : game["bonusEpisode"]) episode = episode || entry["isUnlock"] == true;
    EXPECT_TRUE(episode) << game.dump();
    EXPECT_GT(records["saved"]["PlayerData"]["reloadDatas"].size(), 2u);
    bool goods = false;
    for (const Json& area : records["saved"]["RenovationData"]["areaDatas"]) {
        for (const Json& item : area["goodsDatas"]) goods = goods || item["isUnlock"] == true;
    }
    EXPECT_TRUE(goods);

    // The trace: each level started, then completed once, in the order of the list; the
    // failed chapter started again; each purchase granted and reported once.
    std::vector<std::string> progression;
    std::map<std::string, int> completed;
    for (const Json& event : Trace("analytics.progression")) {
        const std::string id = event["ids"][0];
        progression.push_back(event["status"].get<std::string>() + " " + id);
        if (event["status"] == "complete") ++completed[id];
    }
    for (const auto& [id, times] : completed) {
        EXPECT_EQ(times, 1) << id << " completed again";
    }
    const auto at = [&](const std::string& event) {
        return std::find(progression.begin(), progression.end(), event);
    };
    for (std::size_t level = 1; level < chapters->sceneNames.size(); ++level) {
        const std::string id = LevelId(level);
        EXPECT_EQ(completed[id], 1) << "level " << id;
        EXPECT_LT(at("start " + id), at("complete " + id)) << id;
        if (level > 1) {
            EXPECT_LT(at("complete " + LevelId(level - 1)), at("start " + id)) << id;
        }
    }
    const auto failed = std::find(progression.begin(), progression.end(), "fail 0003");
    ASSERT_NE(failed, progression.end());
    EXPECT_EQ(*(failed + 1), "start 0003");
    int purchases = 0;
    for (const Json& result : Trace("store.purchase_result"))
        purchases += result["status"] == "Success";
    EXPECT_EQ(purchases, 2) << "the starter pack and a gem pack";
    EXPECT_EQ(Trace("analytics.business").size(), 2u);
    EXPECT_EQ(Trace("attribution.purchase").size(), 2u);
    EXPECT_EQ(restarts_.size(), 4u);
}

}  // namespace
