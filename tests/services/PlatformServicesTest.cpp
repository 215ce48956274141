/*
 * Runs the social, platform and notification permission services on the engine's local SDKs and
 * checks what they report, log, show and send. A test usually adjusts the local settings first,
 * then starts the service and steps the engine until its report arrives. Results are read from the
 * call record in Sdks::Calls(), a LogCapture or the on-screen text. Revenue tests go one step
 * further: they trigger a paid impression and follow it to both the platform event and the
 * attribution report.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/Sdks.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/FacebookSDK.h"
#include "services/FirebaseSDKManager.h"
#include "services/GuidTool.h"
#include "services/NotificationPermission.h"
#include "support/GameFixture.h"

namespace {

using engine::DependencyStatus;
using engine::GameObject;
using engine::LogLevel;
using engine::Sdks;
using Json = nlohmann::ordered_json;

// The completion callbacks capture the fixture and raise its counter, so a service must not report
// after the fixture is gone. Each test gets a new fixture object, hence a count from zero.
class PlatformServicesTest : public testing_support::GameFixture {
protected:
    // Starts a service the way the shell does, counting its reports.
    template <class Service>
    Service* StartService(const char* name) {
        auto* service = GameObject::Create(name)->AddComponent<Service>();
        service->Init([this] { ++reports; });
        return service;
    }

    // With an on-screen log, as the scene gives it.
    FirebaseSDKManager* StartPlatform() {
        auto* object = GameObject::Create<engine::RectTransform>("FirebaseSDKManager", nullptr);
        auto* service = object->AddComponent<FirebaseSDKManager>();
        debugText = GameObject::Create<engine::RectTransform>("DebugText", &object->transform())
                        ->AddComponent<engine::Text>();
        // Assigned before Init, so that text written during start-up already has somewhere to go.
        service->showDebugText = debugText;
        service->Init([this] { ++reports; });
        return service;
    }

    // Picks the ad_impression entries out of all recorded platform events and returns just their
    // parameters, in call order. The result is empty when none was sent.
    static std::vector<Json> AdImpressions() {
        std::vector<Json> events;
        for (const auto& call : Sdks::Calls().Calls("platform.event")) {
            if (call.args["name"] == "ad_impression") events.push_back(call.args["parameters"]);
        }
        return events;
    }

    // Tests wait for this to leave zero, and some then run extra frames to catch a second report.
    int reports = 0;
    // Stays null unless StartPlatform is used.
    engine::Text* debugText = nullptr;
};

// --- Social network -------------------------------------------------------------------------

struct SocialCase {
    const char* name;
    // Puts the local network into the state under test; it runs before the service starts.
    std::function<void(engine::LocalSocialNetwork&)> script;
    int activations;
    // The error expected in the log. Whichever of the two lines checked by the test does not equal
    // it must be absent.
    const char* errorLine;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of raw bytes.
void PrintTo(const SocialCase& c, std::ostream* out) {
    *out << c.name;
}

class FacebookSDKTest : public PlatformServicesTest,
                        public ::testing::WithParamInterface<SocialCase> {};

TEST_P(FacebookSDKTest, ReportsExactlyOnceWhateverTheOutcome) {
    const SocialCase& c = GetParam();
    c.script(Sdks::LocalSocial());
    // Created before the service, so lines logged while it starts are captured too.
    engine::LogCapture log;
    StartService<FacebookSDK>("FacebookSDK");
    // Runs a fixed number of frames rather than stopping at the first report, which leaves room
    // for a wrong second one to show up.
    engine.Step(60);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Sdks::LocalSocial().Activations(), c.activations);
    for (const char* line : {"Facebook Activate App", "Couldn't Initialized Facebook!"}) {
        // One comparison covers presence and absence. For AlreadyInitialised the activation line
        // must be there and the failure line must not. The std::string matters: comparing two
        // const char* would compare addresses.
        EXPECT_EQ(log.Contains(LogLevel::Error, line), std::string(line) == c.errorLine) << line;
    }
}

// The last argument turns the case name into the test name, so names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, FacebookSDKTest,
    ::testing::Values(
        SocialCase{"InitialisesThenActivates", [](engine::LocalSocialNetwork&) {}, 1, ""},
        SocialCase{"AlreadyInitialised",
                   [](engine::LocalSocialNetwork& social) { social.MarkInitialized(); }, 1,
                   "Facebook Activate App"},
        SocialCase{"InitialisationFails",
                   [](engine::LocalSocialNetwork& social) { social.settings.initSucceeds = false; },
                   0, "Couldn't Initialized Facebook!"}),
    [](const ::testing::TestParamInfo<SocialCase>& info) { return info.param.name; });

TEST_F(PlatformServicesTest, SocialScreensStopAndRestartGameTime) {
    StartService<FacebookSDK>("FacebookSDK");
    // Lets initialisation finish before the network starts hiding and showing the game.
    engine.Step(20);
    Sdks::LocalSocial().SetGameShown(false);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    Sdks::LocalSocial().SetGameShown(true);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

// --- App platform ---------------------------------------------------------------------------

TEST_F(PlatformServicesTest, FailedDependencyCheckIsLoggedAndEverythingElseStillFollows) {
    // Must precede StartPlatform, because the check runs as part of the service's start.
    Sdks::LocalPlatform().settings.dependencyStatus = DependencyStatus::MissingComponent;
    engine::LogCapture log;
    StartPlatform();
    ASSERT_TRUE(engine.RunUntil([&] { return reports > 0; }, 60));
    // Extra frames after the first report, so that a repeated one would be counted below.
    engine.Step(60);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Could not resolve all Firebase dependencies: MissingComponent"));
    // GetGuid returns the stored id on later calls, so this compares the platform's user id with
    // the one the service used.
    EXPECT_EQ(Sdks::LocalPlatform().UserId(), GuidTool::GetGuid());
    EXPECT_EQ(debugText->text, "\nFirebaseMessaging Add Action!!!");
    // Revenue forwarding is set up all the same.
    Sdks::Ads().rewardedEvents.revenuePaid.Raise(
        "unit", engine::AdInfo{"unit", "REWARDED", "Net", "p", 0.5});
    EXPECT_EQ(AdImpressions().size(), 1u);
}

TEST_F(PlatformServicesTest, TokenShowsOnScreenButStaysOutOfTheConsole) {
    Sdks::LocalPlatform().settings.messagingToken = "token-7f3a9c";
    engine::LogCapture log;
    StartPlatform();
    ASSERT_TRUE(engine.RunUntil([&] { return reports > 0; }, 60));
    // The report comes before the token: at this point the screen still holds the earlier message.
    EXPECT_EQ(debugText->text, "\nFirebaseMessaging Add Action!!!");
    ASSERT_TRUE(
        engine.RunUntil([&] { return debugText->text.find("Token") != std::string::npos; }, 120));
    // Equality, not a search, shows that a new message replaces the previous text instead of being
    // appended to it.
    EXPECT_EQ(debugText->text, "\nReceived Registration Token: token-7f3a9c");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Received Registration Token"));
    // Goes through captured entries of every level, so the token value cannot slip out in a
    // warning or an error either.
    for (const engine::LogEntry& entry : log.Entries()) {
        EXPECT_EQ(entry.text.find("token-7f3a9c"), std::string::npos) << entry.text;
    }

    Sdks::LocalPlatform().ReceiveMessage({"studio-news"});
    engine.Step(2);
    EXPECT_EQ(debugText->text, "\nReceived a new message from: studio-news");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Received a new message from: studio-news"));
}

TEST_F(PlatformServicesTest, WorksWithoutAnOnScreenLog) {
    // Started through StartService, which leaves showDebugText unassigned; both start-up and an
    // incoming message must cope with that.
    StartService<FirebaseSDKManager>("FirebaseSDKManager");
    EXPECT_TRUE(engine.RunUntil([&] { return reports == 1; }, 120));
    Sdks::LocalPlatform().ReceiveMessage({"studio-news"});
    engine.Step(60);
    EXPECT_EQ(reports, 1);
}

// --- Revenue forwarding ---------------------------------------------------------------------

struct RevenueCase {
    const char* name;
    // Selects the event group to raise. It returns a reference so that the raise reaches the
    // handlers subscribed to the mediation's own object.
    std::function<engine::AdEvents&(engine::AdMediation&)> events;
    // Goes into the raised AdInfo and is expected back unchanged as ad_format.
    const char* format;
    bool forwarded;
};

void PrintTo(const RevenueCase& c, std::ostream* out) {
    *out << c.name;
}

class RevenueForwardingTest : public PlatformServicesTest,
                              public ::testing::WithParamInterface<RevenueCase> {};

TEST_P(RevenueForwardingTest, PaidImpressionBecomesOneEventWithSixParametersInOrder) {
    const RevenueCase& c = GetParam();
    StartPlatform();
    // The impression is raised right after the report with no further frame, so the subscriptions
    // must be in place by then.
    ASSERT_TRUE(engine.RunUntil([&] { return reports > 0; }, 60));
    const engine::AdInfo info{"a1b2c3d4e5f60718", c.format, "SomeNetwork", "Money X5", 0.0375};
    c.events(Sdks::Ads()).revenuePaid.Raise(info.adUnitId, info);

    const auto impressions = AdImpressions();
    const auto reportsSent = Sdks::Calls().Calls("attribution.ad_revenue");
    // Leaves early, since the checks below index into lists that are empty for this case.
    if (!c.forwarded) {
        EXPECT_TRUE(impressions.empty());
        EXPECT_TRUE(reportsSent.empty());
        return;
    }
    ASSERT_EQ(impressions.size(), 1u);
    // The outer list becomes a JSON array, so the order of the six parameters counts. With
    // ordered_json the key order inside each object counts as well.
    EXPECT_EQ(impressions[0], (Json{{{"name", "ad_platform"}, {"value", "AppLovin"}},
                                    {{"name", "ad_source"}, {"value", "SomeNetwork"}},
                                    {{"name", "ad_unit_name"}, {"value", "a1b2c3d4e5f60718"}},
                                    {{"name", "ad_format"}, {"value", c.format}},
                                    {{"name", "value"}, {"value", 0.0375}},
                                    {{"name", "currency"}, {"value", "USD"}}}));
    // JSON equality converts between number types, so the float type is checked separately.
    EXPECT_TRUE(impressions[0][4]["value"].is_number_float());
    ASSERT_EQ(reportsSent.size(), 1u);
    EXPECT_EQ(reportsSent[0].args, (Json{{"platform", "AppLovin"},
                                         {"currency", "USD"},
                                         {"revenue", 0.0375},
                                         {"adUnitId", "a1b2c3d4e5f60718"},
                                         {"networkName", "SomeNetwork"},
                                         {"placement", "Money X5"}}));
}

// The lambdas spell out their reference return type; with a deduced one they would return by value
// and not hand over the original group. The app-open case raises a paid impression like the others
// but expects no event and no report.
INSTANTIATE_TEST_SUITE_P(
    Formats, RevenueForwardingTest,
    ::testing::Values(
        RevenueCase{
            "Interstitial",
            [](engine::AdMediation& ads) -> engine::AdEvents& { return ads.interstitialEvents; },
            "INTER", true},
        RevenueCase{
            "Rewarded",
            [](engine::AdMediation& ads) -> engine::AdEvents& { return ads.rewardedEvents; },
            "REWARDED", true},
        RevenueCase{"Banner",
                    [](engine::AdMediation& ads) -> engine::AdEvents& { return ads.bannerEvents; },
                    "BANNER", true},
        RevenueCase{"MRec",
                    [](engine::AdMediation& ads) -> engine::AdEvents& { return ads.mrecEvents; },
                    "MREC", true},
        RevenueCase{"AppOpenIsNotForwarded",
                    [](engine::AdMediation& ads) -> engine::AdEvents& { return ads.appOpenEvents; },
                    "APPOPEN", false}),
    [](const ::testing::TestParamInfo<RevenueCase>& info) { return info.param.name; });

// Here the local ads raise the paid event themselves as the advertisement plays, where the
// parameterised test raises it by hand. This catches double counting along the whole path.
TEST_F(PlatformServicesTest, AWatchedRewardedAdvertisementIsCountedOnceEverywhere) {
    StartPlatform();
    ASSERT_TRUE(engine.RunUntil([&] { return reports > 0; }, 60));
    auto& ads = Sdks::LocalAds();
    // Set before loading, so the advertisement that is shown carries this revenue.
    ads.settings.rewarded.revenue = 0.04;
    ads.Initialize();
    ASSERT_TRUE(engine.RunUntil([&] { return ads.IsInitialized(); }, 60));
    ads.LoadRewardedAd("unit");
    // Gives the load time to complete; the longer run after the show call lets the advertisement
    // play out.
    engine.RunFor(0.5);
    ads.ShowRewardedAd("unit", "Money X5");
    engine.RunFor(4);

    const auto impressions = AdImpressions();
    const auto revenue = Sdks::Calls().Calls("attribution.ad_revenue");
    ASSERT_EQ(impressions.size(), 1u);
    ASSERT_EQ(revenue.size(), 1u);
    // Index 4 is the "value" parameter, following the fixed order of the six.
    EXPECT_EQ(impressions[0][4]["value"], 0.04);
    EXPECT_EQ(revenue[0].args["revenue"], 0.04);
    EXPECT_EQ(Sdks::Calls().Count("analytics.impression"), 1u);
}

// --- Notification permission ----------------------------------------------------------------

TEST_F(PlatformServicesTest, NotificationPermissionIsRequestedThroughThePluginWithTheActivity) {
    GameObject::Create("NotificationPermission")->AddComponent<NotificationPermission>();
    // There is no Init call here: adding the component and running one frame is enough to trigger
    // the request.
    engine.Step();
    // Compares the whole ordered list of app calls, so an extra, missing or late call fails,
    // including a release that comes before the method call.
    EXPECT_EQ(Sdks::Calls().Kinds("app."),
              (std::vector<std::string>{"app.current_activity", "app.plugin.new", "app.plugin.call",
                                        "app.plugin.release"}));
    const Json made = Sdks::Calls().Calls("app.plugin.new")[0].args;
    EXPECT_EQ(made["class"], NotificationPermission::kPluginClass);
    // The plugin object is constructed with a single argument, the current activity; the request
    // method itself takes none.
    ASSERT_EQ(made["args"].size(), 1u);
    EXPECT_EQ(made["args"][0]["class"], "activity");
    const Json call = Sdks::Calls().Calls("app.plugin.call")[0].args;
    EXPECT_EQ(call["method"], "requestNotificationPermission");
    EXPECT_TRUE(call["args"].empty());
    // Confirms that the release left no plugin object alive.
    EXPECT_TRUE(Sdks::LocalApp().LivePluginObjects().empty());
}

TEST_F(PlatformServicesTest, AMissingPermissionPluginIsLoggedAndNothingIsCalled) {
    // Makes creation of the plugin object fail, so the service has to stop before the method call.
    Sdks::LocalApp().settings.missingPluginClasses.insert(NotificationPermission::kPluginClass);
    engine::LogCapture log;
    GameObject::Create("NotificationPermission")->AddComponent<NotificationPermission>();
    engine.Step();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Plugin class not found"));
    EXPECT_EQ(Sdks::Calls().Count("app.plugin.call"), 0u);
}

}  // namespace
