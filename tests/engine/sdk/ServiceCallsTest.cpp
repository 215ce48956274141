/*
 * Checks what the local services write to the shared call log when the game calls them, and the
 * state they expose beside it. A test makes calls through the service interfaces, then reads the
 * records back by kind and compares their JSON arguments. Calls that cannot be carried out, such
 * as one on a missing plugin class, are expected to log an error and let the program go on.
 * Answers that take time need the engine stepped or run first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/sdk/Sdks.h"
#include "support/TestEngine.h"

namespace {

using engine::Latency;
using engine::Sdks;
using Json = nlohmann::ordered_json;

struct ServiceCallsTest : ::testing::Test {
    testing_support::TestEngine engine;

    // Gives the arguments of the newest call of that kind, or a null Json if there was none, so a
    // missing call shows up as a failed comparison.
    static Json LastArgs(const std::string& kind) {
        const auto calls = Sdks::Calls().Calls(kind);
        return calls.empty() ? Json() : calls.back().args;
    }
};

TEST_F(ServiceCallsTest, PlatformEventKeepsItsParametersInOrderWithTheirTypes) {
    Sdks::Platform().LogEvent("ad_impression", {{"ad_platform", std::string("mediation")},
                                                {"value", 0.0125},
                                                {"currency", std::string("USD")}});
    const Json parameters = LastArgs("platform.event")["parameters"];
    // Must hold before the entries are indexed, because reading past the end of a const array is
    // undefined.
    ASSERT_EQ(parameters.size(), 3u);
    EXPECT_EQ(parameters[0]["name"], "ad_platform");
    EXPECT_EQ(parameters[1]["name"], "value");
    // The number has to stay a number in the record and not become text.
    EXPECT_TRUE(parameters[1]["value"].is_number_float());
    EXPECT_EQ(parameters[2]["value"], "USD");
}

TEST_F(ServiceCallsTest, AnalyticsRecordsEachEventKindWithItsArguments) {
    auto& analytics = Sdks::Analytics();
    analytics.ProgressionEvent(engine::ProgressionStatus::Complete, {"0012"});
    analytics.BusinessEvent("USD", 999, "KRV_GEM_900", "KRV_GEM_900", "EndOfLevel");
    analytics.AdEvent(engine::AdAction::FailedShow, engine::AdEventType::RewardedVideo, "mediation",
                      "Money X5");
    // Ordered JSON objects compare their keys in order too, so status must be recorded before ids.
    EXPECT_EQ(LastArgs("analytics.progression"), (Json{{"status", "complete"}, {"ids", {"0012"}}}));
    EXPECT_EQ(LastArgs("analytics.business")["amount"], 999);
    EXPECT_EQ(LastArgs("analytics.business")["cartType"], "EndOfLevel");
    EXPECT_EQ(LastArgs("analytics.ad"), (Json{{"action", "failed_show"},
                                              {"type", "rewarded_video"},
                                              {"network", "mediation"},
                                              {"placement", "Money X5"}}));

    engine::LogCapture log;
    // Four ids is one more than a progression event accepts.
    analytics.ProgressionEvent(engine::ProgressionStatus::Fail, {"a", "b", "c", "d"});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "one to three ids"));
}

TEST_F(ServiceCallsTest, ImpressionReaderRecordsEachPaidImpressionOnceEvenIfSubscribedTwice) {
    auto& ads = Sdks::LocalAds();
    Sdks::Analytics().ReadImpressionsFrom(ads);
    // The second subscription must not add a second listener, or the one paid impression below
    // would be recorded twice.
    Sdks::Analytics().ReadImpressionsFrom(ads);
    ads.settings.rewarded.revenue = 0.04;
    ads.Initialize();
    // Loading waits until initialisation has been answered.
    engine.RunUntil([&] { return ads.IsInitialized(); }, 60);
    ads.LoadRewardedAd("unit");
    // Half a second lets the load finish before the ad is shown.
    engine.RunFor(0.5);
    ads.ShowRewardedAd("unit", "");
    // Showing takes time as well. The impression is looked up only after four more seconds.
    engine.RunFor(4);
    const auto impressions = Sdks::Calls().Calls("analytics.impression");
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(impressions[0].args["impression"]["revenue"], 0.04);
    EXPECT_EQ(impressions[0].args["impression"]["format"], "REWARDED");
}

TEST_F(ServiceCallsTest, PluginBridgeRecordsConstructionCallAndReleaseWithTheActivity) {
    auto& app = Sdks::App();
    const engine::PluginObject activity = app.CurrentActivity();
    // The activity goes in as a constructor argument and is recorded by its class, which is
    // checked through args[0] below.
    const engine::PluginObject plugin =
        app.NewPluginObject("com.story.NotificationPermission", {activity});
    ASSERT_TRUE(plugin);
    app.CallPluginMethod(plugin, "requestNotificationPermission", {});
    app.ReleasePluginObject(plugin);

    // Limits the list to kinds beginning with this text and checks their order, so fetching the
    // activity counts as a recorded call as well.
    EXPECT_EQ(Sdks::Calls().Kinds("app."),
              (std::vector<std::string>{"app.current_activity", "app.plugin.new", "app.plugin.call",
                                        "app.plugin.release"}));
    EXPECT_EQ(LastArgs("app.plugin.new")["args"][0]["class"], "activity");
    EXPECT_EQ(LastArgs("app.plugin.call")["class"], "com.story.NotificationPermission");
    EXPECT_EQ(LastArgs("app.plugin.call")["method"], "requestNotificationPermission");
    // Release must take the object off the live list, otherwise it would count as leaked.
    EXPECT_TRUE(Sdks::LocalApp().LivePluginObjects().empty());
}

TEST_F(ServiceCallsTest, AMissingPluginClassLogsAndGivesNoObject) {
    // Set before the construction attempt, which looks the class up here and fails.
    Sdks::LocalApp().settings.missingPluginClasses.insert("com.story.Absent");
    engine::LogCapture log;
    const engine::PluginObject none = Sdks::App().NewPluginObject("com.story.Absent", {});
    EXPECT_FALSE(none);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Plugin class not found: com.story.Absent"));
    // Using the empty object is tolerated: the call is logged as an error and does not crash.
    Sdks::App().CallPluginMethod(none, "requestNotificationPermission", {});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "called on no object"));
}

TEST_F(ServiceCallsTest, UrlsAreRecordedNotOpenedAndTheReviewRequestAnswersLater) {
    Sdks::App().OpenUrl("https://example.com/store");
    EXPECT_EQ(Sdks::LocalApp().OpenedUrls(), std::vector<std::string>{"https://example.com/store"});

    auto& app = Sdks::LocalApp();
    app.settings.reviewLatency = Latency::Frames(3);
    app.settings.reviewShown = false;
    // An optional tells "no answer yet" apart from the answer false, which is the one scripted
    // here.
    std::optional<bool> shown;
    app.RequestStoreReview([&](bool result) { shown = result; });
    engine.Step(2);
    EXPECT_FALSE(shown.has_value());
    engine.Step();
    // An empty optional does not equal false, so this also proves that the answer came.
    EXPECT_EQ(shown, false);

    // Quit only raises a flag here, so the test process keeps running.
    Sdks::App().Quit();
    EXPECT_TRUE(app.QuitRequested());
}

TEST_F(ServiceCallsTest, SocialNetworkActivatesOnlyOnceInitialisedAndPassesShownState) {
    auto& social = Sdks::LocalSocial();
    std::vector<bool> shownStates;
    // Activation before initialisation is dropped, not remembered: the count is still 1 after the
    // later call.
    social.ActivateApp();
    EXPECT_EQ(social.Activations(), 0);
    social.Initialize(nullptr, [&](bool shown) { shownStates.push_back(shown); });
    engine.Step(10);
    social.ActivateApp();
    EXPECT_EQ(social.Activations(), 1);
    social.SetGameShown(false);
    social.SetGameShown(true);
    // Both changes are reported at once, without a frame between them, and in call order.
    EXPECT_EQ(shownStates, (std::vector<bool>{false, true}));
}

}  // namespace
