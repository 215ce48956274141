/*
 * Drives the local advertisement mediation frame by frame and compares the events it raises with
 * expected sequences. The fixture initialises the mediation and turns events into short texts in
 * one shared list, so a single comparison covers order, kind and details. Tests load, advance the
 * engine, show, and advance again before looking at the list, while the mediation's settings
 * script failures, latency and manual closing. Tests that compare whole lists depend on the list
 * being emptied after loading.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/sdk/Sdks.h"
#include "support/TestEngine.h"

namespace {

using engine::AdError;
using engine::AdFormat;
using engine::AdInfo;
using engine::AdReward;
using engine::Sdks;

constexpr const char* kUnit = "0123456789abcdef";

// An initialised mediation whose interstitial and rewarded events are written down as text.
struct AdMediationTest : ::testing::Test {
    // Members are built in declaration order, so the test engine exists before the reference below
    // is taken. The member shares its name with the namespace, but lookup before "::" ignores
    // variables, so "engine::" still means the namespace.
    testing_support::TestEngine engine;
    engine::LocalAdMediation& ads = Sdks::LocalAds();
    std::vector<std::string> events;

    // A failed assertion here makes GoogleTest skip the test body. The reward event is subscribed
    // separately because Watch covers just the events used for both formats.
    void SetUp() override {
        ads.SetSdkKey("key");
        ads.Initialize();
        ASSERT_TRUE(engine.RunUntil([&] { return ads.IsInitialized(); }, 60));
        Watch("rewarded", ads.rewardedEvents);
        Watch("inter", ads.interstitialEvents);
        ads.rewardedEvents.rewardReceived.Add(
            [this](const std::string&, const AdReward& reward, const AdInfo&) {
                events.push_back("rewarded.reward " + reward.label);
            });
    }

    // The handlers outlive this call, so they copy the name; capturing the parameter by reference
    // would leave them dangling.
    void Watch(const std::string& name, engine::FullScreenAdEvents& source) {
        // Builds a handler for events whose details do not matter: "rewarded" with "hidden"
        // records "rewarded.hidden". Copying the pointer is enough, as the callers pass string
        // literals.
        auto plain = [this, name](const char* what) {
            return [this, name, what](const std::string&, const AdInfo&) {
                events.push_back(name + "." + what);
            };
        };
        source.loaded.Add(plain("loaded"));
        source.displayed.Add(plain("displayed"));
        source.hidden.Add(plain("hidden"));
        source.clicked.Add(plain("clicked"));
        source.revenuePaid.Add([this, name](const std::string&, const AdInfo& info) {
            events.push_back(name + ".revenue " + info.networkName + " " + info.placement);
        });
        source.loadFailed.Add([this, name](const std::string&, const AdError& error) {
            events.push_back(name + ".loadFailed " + std::to_string(error.code));
        });
        source.displayFailed.Add(
            [this, name](const std::string&, const AdError& error, const AdInfo&) {
                events.push_back(name + ".displayFailed " + std::to_string(error.code));
            });
    }

    // Leaves a ready rewarded advertisement and an empty event list, so what follows starts at the
    // show. The assertion returns from this helper only; the calling test carries on after a
    // failure.
    void LoadRewarded() {
        ads.LoadRewardedAd(kUnit);
        engine.RunFor(0.5);
        ASSERT_TRUE(ads.IsRewardedAdReady(kUnit));
        events.clear();
    }
};

TEST_F(AdMediationTest, RewardedAdLoadsShowsOnUnscaledTimeThenRewardsAndHides) {
    ads.LoadRewardedAd(kUnit);
    // Stops one frame short of the half second a load takes: at 60 frames per second that is 29 of
    // 30 frames, and the single step below completes it.
    engine.RunFor(0.5 - 1.0 / 60);
    EXPECT_FALSE(ads.IsRewardedAdReady(kUnit));
    engine.Step();
    EXPECT_TRUE(ads.IsRewardedAdReady(kUnit));
    EXPECT_EQ(events, std::vector<std::string>{"rewarded.loaded"});
    events.clear();

    engine::Time::SetTimeScale(0);  // the game pauses while the advertisement plays
    ads.ShowRewardedAd(kUnit, "Money X5");
    ASSERT_TRUE(ads.IsShowingFullScreenAd());
    EXPECT_EQ(ads.ShowingAd()->placement, "Money X5");
    EXPECT_FALSE(ads.IsRewardedAdReady(kUnit)) << "a shown advertisement is used up";
    engine.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded.displayed",
                                                "rewarded.revenue LocalNetwork Money X5"}));
    // One frame has passed since the show and 178 more run here, so 179 of the 180 frames in three
    // seconds are over. The two steps that follow carry the advertisement past its end, although
    // the time scale is zero.
    engine.RunFor(3.0 - 2.0 / 60);
    EXPECT_TRUE(ads.IsShowingFullScreenAd());
    engine.Step(2);
    EXPECT_FALSE(ads.IsShowingFullScreenAd());
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded.displayed",
                                                "rewarded.revenue LocalNetwork Money X5",
                                                "rewarded.reward reward", "rewarded.hidden"}));
}

TEST_F(AdMediationTest, ScriptedShowOutcomes) {
    struct Case {
        const char* name;
        bool closeBeforeReward;
        bool failDisplay;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"watched",
         false,
         false,
         {"rewarded.displayed", "rewarded.revenue LocalNetwork P", "rewarded.reward reward",
          "rewarded.hidden"}},
        {"closed before the reward",
         true,
         false,
         {"rewarded.displayed", "rewarded.revenue LocalNetwork P", "rewarded.hidden"}},
        {"fails to display",
         false,
         true,
         {"rewarded.displayFailed " + std::to_string(AdError::kDisplayFailed)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both switches are set again for each case, because the cases share one mediation and a
        // value left over would change the next outcome.
        ads.settings.rewarded.closeBeforeReward = c.closeBeforeReward;
        ads.settings.rewarded.failDisplay = c.failDisplay;
        LoadRewarded();
        ads.ShowRewardedAd(kUnit, "P");
        engine.RunFor(5);
        EXPECT_EQ(events, c.expected);
        EXPECT_FALSE(ads.IsShowingFullScreenAd());
        // This holds for the display failure as well: a scripted failure uses up the
        // advertisement, whereas a show refused because another is on screen does not.
        EXPECT_FALSE(ads.IsRewardedAdReady(kUnit));
    }
}

TEST_F(AdMediationTest, ShowWithoutAReadyAdOrOverAnotherFailsToDisplay) {
    ads.ShowRewardedAd(kUnit, "P");
    engine.Step();
    EXPECT_EQ(events, std::vector<std::string>{"rewarded.displayFailed " +
                                               std::to_string(AdError::kNotReady)});

    // Also drops the displayFailed entry recorded above.
    LoadRewarded();
    ads.LoadInterstitial(kUnit);
    engine.RunFor(0.5);
    ads.ShowRewardedAd(kUnit, "P");
    ads.ShowInterstitial(kUnit, "");
    engine.Step();
    // Only the last entry is checked, since the rewarded advertisement's own events are recorded
    // before it. Both formats use the same unit, yet showing one leaves the other ready.
    EXPECT_EQ(events.back(), "inter.displayFailed " + std::to_string(AdError::kAlreadyShowing));
    EXPECT_TRUE(ads.IsInterstitialReady(kUnit)) << "a refused show keeps the loaded advertisement";
}

TEST_F(AdMediationTest, LoadFailsTheScriptedNumberOfTimesThenSucceeds) {
    // Six load calls below produce three results: two failures, then a success. The duplicate
    // calls neither raise an event nor use up a scripted failure.
    ads.settings.interstitial.failNextLoads = 2;
    for (int attempt = 0; attempt < 3; ++attempt) {
        ads.LoadInterstitial(kUnit);
        ads.LoadInterstitial(kUnit);  // a load while one runs adds nothing
        engine.RunFor(0.5);
    }
    const std::string noFill = "inter.loadFailed " + std::to_string(AdError::kNoFill);
    EXPECT_EQ(events, (std::vector<std::string>{noFill, noFill, "inter.loaded"}));
    EXPECT_TRUE(ads.IsInterstitialReady(kUnit));

    ads.settings.rewarded.fill = false;
    ads.LoadRewardedAd(kUnit);
    engine.RunFor(0.5);
    EXPECT_EQ(events.back(), "rewarded.loadFailed " + std::to_string(AdError::kNoFill));
    EXPECT_FALSE(ads.IsRewardedAdReady(kUnit));
}

// Avoids the fixture, whose SetUp would already have set a key and initialised the mediation.
TEST(AdMediationStartTest, LoadsBeforeInitialisationFailAndReadyWaitsForIt) {
    testing_support::TestEngine engine;
    auto& ads = Sdks::LocalAds();
    std::vector<int> failures;
    ads.interstitialEvents.loadFailed.Add(
        [&](const std::string&, const AdError& error) { failures.push_back(error.code); });
    int initialised = 0;
    ads.initialized.Add([&] { ++initialised; });
    // A latency counted in frames makes the moment exact: nothing after four steps, initialised on
    // the fifth.
    ads.settings.initLatency = engine::Latency::Frames(5);
    ads.LoadInterstitial(kUnit);
    engine.RunFor(0.5);
    EXPECT_EQ(failures, std::vector<int>{AdError::kNotInitialized});

    engine::LogCapture log;
    // The missing key is logged as an error but does not stop initialisation, as the count below
    // shows.
    ads.Initialize();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "without an SDK key"));
    engine.Step(4);
    EXPECT_EQ(initialised, 0);
    engine.Step();
    EXPECT_EQ(initialised, 1);
}

TEST_F(AdMediationTest, ManualModeKeepsTheAdOnScreenUntilTheFrontEndEndsIt) {
    ads.settings.manualClose = true;
    LoadRewarded();
    ads.ShowRewardedAd(kUnit, "Dialogue AD Button");
    // Sixty seconds is far beyond the three an advertisement normally lasts, so only the manual
    // mode can be keeping it up.
    engine.RunFor(60);
    ASSERT_TRUE(ads.IsShowingFullScreenAd());
    EXPECT_EQ(ads.ShowingAd()->format, AdFormat::Rewarded);
    // Close ends the show without a reward, while Finish, used further down, grants the reward
    // before hiding. The advertisement is off screen at once; the step lets the hidden event
    // arrive before it is checked.
    ads.Close();
    EXPECT_FALSE(ads.IsShowingFullScreenAd());
    engine.Step();
    EXPECT_EQ(events.back(), "rewarded.hidden");
    EXPECT_EQ(std::count(events.begin(), events.end(), "rewarded.reward reward"), 0);

    LoadRewarded();
    ads.ShowRewardedAd(kUnit, "P");
    ads.ClickShowingAd();
    engine.Step();
    ads.Finish();
    engine.Step();
    EXPECT_EQ(events, (std::vector<std::string>{
                          "rewarded.displayed", "rewarded.revenue LocalNetwork P",
                          "rewarded.clicked", "rewarded.reward reward", "rewarded.hidden"}));
}

TEST_F(AdMediationTest, ViewsLoadOnCreationCountImpressionsWhenShownAndRefreshUntilStopped) {
    std::vector<std::string> views;
    auto watch = [&](const std::string& name, engine::ViewAdEvents& source) {
        source.loaded.Add(
            [&, name](const std::string&, const AdInfo&) { views.push_back(name + ".loaded"); });
        source.revenuePaid.Add([&, name](const std::string&, const AdInfo& info) {
            views.push_back(name + ".revenue " + info.format);
        });
    };
    watch("banner", ads.bannerEvents);
    watch("mrec", ads.mrecEvents);
    ads.CreateBanner("b", engine::AdViewPosition::BottomCenter);
    ads.CreateMRec("m", 55.7f, 537.4f);
    // Stopping the refresh before the first load completes does not cancel that load, so
    // "mrec.loaded" is still expected.
    ads.StopMRecAutoRefresh("m");
    engine.RunFor(0.5);
    // Creating a view starts its load without a separate call, and no revenue is recorded until
    // the view is shown.
    EXPECT_EQ(views, (std::vector<std::string>{"banner.loaded", "mrec.loaded"}));

    ads.ShowBanner("b");
    ads.ShowMRec("m");
    EXPECT_TRUE(ads.IsViewShown(AdFormat::MRec, "m"));
    engine.Step();
    EXPECT_EQ(views, (std::vector<std::string>{"banner.loaded", "mrec.loaded",
                                               "banner.revenue BANNER", "mrec.revenue MREC"}));
    views.clear();
    // Long enough for one banner refresh and too short for two. As the banner is on screen, the
    // refreshed content earns a new impression straight away.
    engine.RunFor(31);
    EXPECT_EQ(views, (std::vector<std::string>{"banner.loaded", "banner.revenue BANNER"}))
        << "the banner refreshes by itself, the stopped medium rectangle does not";

    engine::LogCapture log;
    ads.ShowMRec("missing");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "was not created"));
}

TEST_F(AdMediationTest, ScreenDensityFollowsTheDevice) {
    engine->DeviceInfo().dpi = 420;
    // Density is the dots per inch divided by Android's baseline of 160, so 420 / 160 = 2.625. A
    // density given in the settings then takes precedence over the device.
    EXPECT_FLOAT_EQ(ads.ScreenDensity(), 2.625f);
    ads.settings.screenDensity = 3;
    EXPECT_FLOAT_EQ(ads.ScreenDensity(), 3.0f);
}

}  // namespace
