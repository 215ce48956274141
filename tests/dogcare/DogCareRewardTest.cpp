#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DogCareWorld.h"
#include "engine/time/WallClock.h"
#include "shell/base/pause/PauseGameTool.h"

namespace {

using engine::TimeSpan;

class DogCareRewardTest : public dogcare_testing::DogCareWorld {
protected:
    // A visit with the tutorial finished and, once in, the last collection `ago` back.
    void VisitCollected(TimeSpan ago) {
        Visit([](GameData& game) {
            game.isDogAdoptGuide = true;
            game.SetDogTime(engine::WallClock::Now());
        });
        // The saved time keeps whole seconds: taken just after a second begins, it is exact
        // to a tenth.
        const auto fraction = [] {
            return (engine::WallClock::Now() - engine::DateTime::MinValue()).Ticks() %
                   TimeSpan::kTicksPerSecond;
        };
        while (fraction() > TimeSpan::kTicksPerSecond / 10) host->Step();
        Game().SetDogTime(engine::WallClock::Now() - ago);
        Run(DogMainPanel::kTextRefreshSeconds);
    }
    void PlayAndFeed() {
        Press("Play");
        Press("Play fetch");
        Press("Feed");
        Press("Kibble");
    }
};

TEST(DogCareCountDown, TextIsHoursMinutesSecondsWithoutLeadingZerosOrDays) {
    struct Case {
        TimeSpan remaining;
        const char* text;
    };
    const Case cases[] = {
        {TimeSpan::FromMinutes(29) + TimeSpan::FromSeconds(5), "0:29:5"},
        {TimeSpan::Zero(), "0:0:0"},
        {TimeSpan::FromMinutes(30), "0:30:0"},
        {TimeSpan::FromSeconds(59.9), "0:0:59"},
        // A clock moved back: more than 30 minutes, days dropped.
        {TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromSeconds(3), "2:0:3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DogMainPanel::CountDownText(c.remaining), c.text);
    }
}

// While the timer counts, the time shows and the collect button stays unusable even with both
// bars full; when it runs out both bars empty whatever their fill.
TEST_F(DogCareRewardTest, CountingShowsTheTimeThenRunningOutEmptiesBothBars) {
    VisitCollected(TimeSpan::FromSeconds(54));
    EXPECT_TRUE(Shows("0:29:5")) << engine::ScreenReader::Describe();
    PlayAndFeed();
    EXPECT_TRUE(Shows("Play 100%"));
    EXPECT_FALSE(CanPress("Collect 3 gems"));

    Game().SetDogTime(engine::WallClock::Now() - TimeSpan::FromMinutes(30));
    Run(1);
    EXPECT_TRUE(Shows("Play 0%"));
    EXPECT_TRUE(Shows("Food 0%"));
    EXPECT_TRUE(Shows("Your dog misses you: play with it and feed it"));
    EXPECT_FALSE(Shows("0:0:0"));
}

// Readiness needs both bars at exactly 1 after the timer ran out: one refill is not enough, a
// bar a hair below full does not count, and the second refill makes the button usable.
TEST_F(DogCareRewardTest, CollectOnlyWithBothBarsExactlyFullAndItRestartsTheTimer) {
    VisitCollected(TimeSpan::FromHours(2));
    Press("Play");
    Press("Play fetch");
    EXPECT_TRUE(Shows("Play 100%"));
    EXPECT_FALSE(CanPress("Collect 3 gems"));

    Main().feedImageFill->fillAmount = 0.999f;
    Main().DetectionState();
    Settle();
    EXPECT_FALSE(CanPress("Collect 3 gems"));

    Press("Feed");
    Press("Kibble");
    ASSERT_TRUE(CanPress("Collect 3 gems"));
    Press("Collect 3 gems");
    EXPECT_EQ(Game().gemCount, 3);
    EXPECT_EQ(Main().GetCountDown(),
              TimeSpan::FromMinutes(30) - (engine::WallClock::Now() - Game().DogTime()));
    EXPECT_TRUE(Shows("Play 100%"));
    EXPECT_FALSE(CanPress("Collect 3 gems"));
    EXPECT_EQ(DesignEvents().back(), "DogReceiveGem");
}

// The interstitial countdown, on scaled play time once the tutorial is finished: a request every
// 60 s, three in a visit; a pause stops it, a playing timeline holds a due request until the
// timeline ends, and the no-advertisement pack switches it off.
TEST_F(DogCareRewardTest, InterstitialCountdownByCase) {
    struct Case {
        const char* name;
        bool noAds;
        bool tutorialDone;
        double pauseAt;  // seconds after the visit began; 0: none
        double feedAt;   // a feeding started then; 0: none
        std::vector<double> requests;
    };
    const Case cases[] = {
        {"finished tutorial", false, true, 0, 0, {60, 120, 180}},
        {"paused 30 s", false, true, 30, 0, {90, 150, 210}},
        {"no-advertisement pack", true, true, 0, 0, {}},
        {"tutorial still running", false, false, 0, 0, {}},
        // The panel's close button and slide (0.8 s), then the 3 s feeding timeline.
        {"due during a feeding", false, true, 0, 57, {60.8, 120.8, 180.8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Visit([&c](GameData& game) {
            game.isNoADS = c.noAds;
            game.isDogAdoptGuide = c.tutorialDone;
            game.SetDogTime(engine::WallClock::Now());
        });
        const double start = host->Time() - (DogMainPanel::kAdSeconds - Main().adCD);
        std::vector<double> requests;
        int left = Main().adCount;
        const double end = c.requests.empty() ? 190 : c.requests.back() + 20;
        while (host->Time() - start < end) {
            const double at = host->Time() - start;
            if (c.pauseAt > 0 && at >= c.pauseAt && at < c.pauseAt + 1.0 / 60) {
                PauseGameTool::Pause(PauseCaller::IAPShop);
                Run(30);
                PauseGameTool::Resume(PauseCaller::IAPShop);
            }
            if (c.feedAt > 0 && at >= c.feedAt && at < c.feedAt + 1.0 / 60) {
                Main().dogMenuPanel->dogFeedPanel->SelectDogFeed(0);
            }
            host->Step();
            if (Main().adCount != left) {
                left = Main().adCount;
                requests.push_back(host->Time() - start);
            }
        }
        ASSERT_EQ(requests.size(), c.requests.size());
        for (std::size_t i = 0; i < requests.size(); ++i) {
            EXPECT_NEAR(requests[i], c.requests[i], 0.1) << "request " << i;
        }
        if (!c.noAds) {
            EXPECT_EQ(Main().adCountText->text, std::to_string(3 - requests.size()));
        }
        Main().LoadScene();
        Settle();
    }
}

}  // namespace
