/*
 * Plays a charity auction from its opening to its end by pressing the options on screen, and
 * checks bids, captions, cameras and raised hands on the way. The fixture starts the scene and
 * samples the subtitle once a frame, so a finished caption is noted when its text goes empty.
 * PlayThrough joins the waiting, reading and pressing helpers to run a list of choices, and the
 * parameterized suite feeds it whole runs. On turn n the heroine's raise is 150 or 250 times n,
 * the rival answers with double, and the bid is capped at 5000.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/games/CharityAuctionScene.h"
#include "engine/localization/LocalizationTable.h"
#include "engine/ui/ScreenReader.h"
#include "minigames/GameSceneFixture.h"
#include "minigames/charity/CharityReceptionGame_Main.h"

namespace {

using Game = CharityReceptionGame_Main;
using Strings = std::vector<std::string>;

// Must match the localized caption letter for letter, since captions are compared as whole
// strings.
constexpr const char* kAsk = "Who will raise the bid?";

std::string Bid(int money) {
    return "Highest bid: " + std::to_string(money) + "M";
}

// The base constructor has already built the scene when SetUp runs, and Start then steps the first
// frame. The localization table is loaded between the two, so it is in place before the game's
// first frame.
class CharityAuctionTest : public minigame_testing::GameSceneFixture {
protected:
    CharityAuctionTest() : GameSceneFixture(BuildCharityAuctionScene) {}
    void SetUp() override {
        // The captions and the guest option in the content's words.
        ASSERT_TRUE(
            engine::LocalizationTable::Load(ContentPack::DefaultDataDir() / "localization.json"));
        game_ = Start<Game>();
        ASSERT_NE(game_, nullptr);
    }

    // One frame, noting each caption the host finished: the text shown when it was emptied.
    void Step() {
        engine_.Step();
        const std::string now = game_->SubtitleText->text;
        // The text grows while it is typed, so noting it on the change to empty keeps the full
        // caption and none of its partial forms. A caption still on screen when stepping stops is
        // not in the list.
        if (now.empty() && !shown_.empty()) captions_.push_back(shown_);
        shown_ = now;
    }
    // The condition is tested before each frame, so nothing is stepped if it already holds, and
    // once more after the last frame. The default of 1800 frames is 30 seconds at 60 frames a
    // second.
    bool RunUntil(const std::function<bool()>& done, int frames = 60 * 30) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    // The closing timeline starting to play is what the tests take as the end of the auction.
    bool Ended() const { return game_->timeline_1->IsPlaying(); }
    bool Offered() const { return game_->buttonAllPanel->activeSelf(); }
    // The options as the player sees them, once they are offered.
    Strings Options() const {
        Strings labels;
        for (const engine::ScreenItem& item : engine::ScreenReader::Read()) {
            // Buttons that cannot be pressed are left out, so a hidden third option shortens the
            // list instead of leaving a gap.
            if (item.kind == engine::ScreenItem::Kind::Button && item.pressable())
                labels.push_back(item.label);
        }
        return labels;
    }
    void Choose(int option) {
        const std::string path =
            "AuctionUI/DialoguePanel/ButtonAllPanel/Select" + std::to_string(option) + "Button";
        const engine::ScreenReader::PressResult press = engine::ScreenReader::Press(path);
        ASSERT_TRUE(press.pressed) << press.error;
        // The click lands on the first frame. The second has already moved the game 1/60 s past
        // it, which tests that time the host must count in.
        Step();
        Step();
    }
    // Plays the choices in turn, the last one over and over, until the auction ends; where a
    // choice is no longer offered, option 1 is taken. The options of each turn, as shown.
    std::vector<Strings> PlayThrough(const std::vector<int>& choices) {
        std::vector<Strings> offered;
        Raise("Play");
        for (std::size_t turn = 0;; ++turn) {
            // A timeout leaves the loop just as the end does, so callers have to check the end or
            // the offered options themselves.
            if (!RunUntil([&] { return Offered() || Ended(); }) || Ended()) break;
            offered.push_back(Options());
            // Needs at least one choice, because size() - 1 wraps around for an empty list. With
            // {3, 1}, turn 0 takes 3 and turns 1, 2 and later take 1.
            const int choice = choices[std::min(turn, choices.size() - 1)];
            // For choice 1 this looks at the third button, but the result is ignored below because
            // option 1 is taken without asking.
            const bool shown = (choice == 2 ? game_->select2Button : game_->select3Button)
                                   ->gameObject()
                                   .activeSelf();
            Choose(choice == 1 || shown ? choice : 1);
        }
        return offered;
    }

    // Points into the scene held by engine_ and is not owned here.
    Game* game_ = nullptr;
    std::string shown_;
    Strings captions_;
};

TEST_F(CharityAuctionTest, WaitsHiddenUntilPlayThenOffersThreeOptionsAfterOneSecondOnTheHeroine) {
    EXPECT_EQ(game_->startMoney, 200);
    EXPECT_FALSE(game_->dialoguePanel->activeSelf());
    EXPECT_FALSE(game_->auctionHostPanel->activeSelf());
    EXPECT_TRUE(game_->SubtitleText->text.empty());
    for (const auto& guest : game_->npcAni) {
        const engine::AnimatorStateInfo idle = guest->GetCurrentAnimatorStateInfo(Game::kBidLayer);
        EXPECT_TRUE(idle.IsName("Idle"));
        EXPECT_LT(idle.normalizedTime, 1) << "from a random point of the idle";
    }
    Raise("Play");
    EXPECT_EQ(game_->roundCount, 1);
    EXPECT_TRUE(game_->dialoguePanel->activeSelf());
    EXPECT_TRUE(game_->liraeCamera->activeSelf());
    EXPECT_EQ(game_->tempCamera.Get(), game_->liraeCamera.Get());
    // Stops a frame and a half short of the second, so rounding to whole frames cannot reach it.
    // The two frames that follow cross it.
    engine_.RunFor(1 - 1.5 / 60);
    EXPECT_FALSE(Offered());
    engine_.Step(2);
    ASSERT_TRUE(Offered());
    EXPECT_EQ(Options(), (Strings{"350M", "450M", "Let a guest bid"}));
}

// The heroine always takes the smaller raise: the whole run, caption by caption.
TEST_F(CharityAuctionTest, TheSmallStepEveryTurnRunsToTheLimitWithTheRivalDoublingEachRaise) {
    // The first turn goes 200 + 150 = 350, then the rival adds 300 for 650. The second goes 650 +
    // 300 = 950, then 950 + 600 = 1550. At 4700 the fifth raise of 750 would pass the limit, so
    // 5000 is the single option left.
    const std::vector<Strings> offered = PlayThrough({1});
    EXPECT_EQ(offered, (std::vector<Strings>{{"350M", "450M", "Let a guest bid"},
                                             {"950M", "1150M", "Let a guest bid"},
                                             {"2000M", "2300M"},
                                             {"3500M", "3900M"},
                                             {"5000M"}}));
    // The rival's bids are always followed by the question; hers only when the bid before
    // it plus twice her raise reaches the limit.
    EXPECT_EQ(captions_, (Strings{Bid(350), Bid(650), kAsk, Bid(950), Bid(1550), kAsk, Bid(2000),
                                  Bid(2900), kAsk, Bid(3500), Bid(4700), kAsk, Bid(5000), kAsk}));
    EXPECT_EQ(game_->startMoney, 5000);
    EXPECT_FALSE(game_->dialoguePanel->activeSelf());
    EXPECT_FALSE(game_->auctionHostPanel->activeSelf());
    EXPECT_TRUE(game_->liraeCamera->activeSelf()) << "the last close-up stays on";
    EXPECT_FALSE(game_->tamselCamera->activeSelf());
    engine_.RunFor(2.1);
    EXPECT_EQ(wins_, 1);
}

TEST_F(CharityAuctionTest, AGuestBidsFiftyOnAGuestCloseUpAndTheRivalAnswersFifty) {
    Raise("Play");
    ASSERT_TRUE(RunUntil([&] { return Offered(); }));
    Choose(3);
    EXPECT_FALSE(Offered());
    EXPECT_TRUE(game_->npcCamera->activeSelf());
    EXPECT_FALSE(game_->liraeCamera->activeSelf());
    // The camera rig is placed exactly at the bidding guest, so comparing positions tells which of
    // the guests was picked.
    const engine::Vector3 rig = game_->npcCamera->transform().position();
    const engine::Animator* bidder = nullptr;
    for (const auto& guest : game_->npcAni) {
        if (guest->transform().position() == rig) bidder = guest.Get();
    }
    ASSERT_NE(bidder, nullptr) << "the rig stands at a guest";
    ASSERT_TRUE(RunUntil([&] { return game_->auctionHostPanel->activeSelf(); }, 90));
    // The hand is still blending upwards here, so the raised pose is the next state and not yet
    // the current one.
    EXPECT_TRUE(bidder->GetNextAnimatorStateInfo(Game::kBidLayer).IsName("UP"))
        << "the guest's hand goes up";
    ASSERT_TRUE(RunUntil([&] { return Offered(); }));
    EXPECT_EQ(captions_, (Strings{Bid(250), kAsk, Bid(300), kAsk})) << "100 more in all";
    // A guest's bid uses up a turn: the raises are now those of turn two, 300 + 300 = 600 and 300
    // + 500 = 800.
    EXPECT_EQ(Options(), (Strings{"600M", "800M", "Let a guest bid"}));
}

TEST_F(CharityAuctionTest,
       TheHostTypesTheBidHalfASecondInHoldsItASecondThenTheRivalBidsASecondLater) {
    Raise("Play");
    ASSERT_TRUE(RunUntil([&] { return Offered(); }));
    Choose(1);  // two frames of the press; the click landed on the first
    EXPECT_TRUE(game_->auctionHostPanel->activeSelf());
    EXPECT_EQ(game_->startMoney, 350);
    EXPECT_TRUE(game_->lirae->GetNextAnimatorStateInfo(Game::kBidLayer).IsName("UP"));
    struct Moment {
        double at;  // seconds after the click
        const char* caption;
        bool host;
    };
    // Samples lie 0.05 s to either side of the expected changes, three frames of slack. They must
    // stay in rising order, as the loop runs the difference from one to the next.
    const Moment moments[] = {
        {0.45, "", true},
        {1.05, "Highest bid: 350M", true},
        {1.95, "Highest bid: 350M", true},
        {2.05, "", false},
    };
    // Choose ran one frame beyond the click, so the clock starts there and not at zero.
    double now = 1.0 / 60;
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.at);
        engine_.RunFor(moment.at - now);
        now = moment.at;
        EXPECT_EQ(game_->SubtitleText->text, moment.caption);
        EXPECT_EQ(game_->auctionHostPanel->activeSelf(), moment.host);
    }
    EXPECT_TRUE(game_->tamselCamera->activeSelf());
    EXPECT_FALSE(game_->liraeCamera->activeSelf());
    EXPECT_FALSE(game_->tamsel->IsInTransition(Game::kBidLayer));
    engine_.RunFor(1);
    EXPECT_TRUE(game_->tamsel->IsInTransition(Game::kBidLayer))
        << "his hand goes up a second later";
    EXPECT_EQ(game_->startMoney, 650);
}

// One whole run: the choices for PlayThrough, the final bid and the captions it must finish with.
// The name becomes part of the test's name, so it has to be unique and made of letters and digits.
struct RunCase {
    const char* name;
    std::vector<int> choices;
    int end;
    Strings lastCaptions;
};

class CharityAuctionRunTest : public CharityAuctionTest,
                              public testing::WithParamInterface<RunCase> {};

// Wherever the choices lead, the auction ends between 2200 and 5000 once the rival's answer
// would reach the limit.
TEST_P(CharityAuctionRunTest, EndsWhenTheRivalsAnswerWouldReachTheLimit) {
    const RunCase& c = GetParam();
    PlayThrough(c.choices);
    ASSERT_TRUE(Ended());
    EXPECT_EQ(game_->startMoney, c.end);
    // Stops the test before the subtraction below could step in front of the first caption.
    ASSERT_GE(captions_.size(), c.lastCaptions.size());
    EXPECT_EQ(Strings(captions_.end() - static_cast<std::ptrdiff_t>(c.lastCaptions.size()),
                      captions_.end()),
              c.lastCaptions);
}

// With the large step throughout, the bids run 450, 950, 1450, 2450, 3200, 4700, and then option 1
// is taken at 5000 because the second is gone. A guest first gives 300, then 600, 1200, 1650,
// 2550, 3150, 4350 and the capped 5000.
INSTANTIATE_TEST_SUITE_P(
    Choices, CharityAuctionRunTest,
    testing::Values(
        // From 2900 the large step announces 3900 without the question, and the rival's 2000
        // would pass the limit.
        RunCase{"LargeStepFromTwentyNineHundred", {1, 1, 1, 2}, 3900, {Bid(2900), kAsk, Bid(3900)}},
        // Five guests bring 700 by the sixth turn, whose large step of 1500 is the lowest end.
        RunCase{
            "FiveGuestsThenTheLargeStep", {3, 3, 3, 3, 3, 2}, 2200, {Bid(700), kAsk, Bid(2200)}},
        RunCase{"AlwaysTheLargeStep", {2}, 5000, {Bid(4700), kAsk, Bid(5000), kAsk}},
        RunCase{"AGuestThenTheSmallStep", {3, 1}, 5000, {Bid(4350), kAsk, Bid(5000), kAsk}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
