/*
 * Runs the advertisement wrapper against a scripted local mediation and checks what it shows,
 * answers, logs and counts. A test scripts the mediation through ads.settings, calls the wrapper,
 * advances engine time and then reads the callback results, the state of the mediation and the
 * call log in Sdks::Calls(). Start() configures the wrapper, waits for both full-screen formats
 * and empties the log, so settings that matter at start-up have to be changed before it. Tests
 * about start-up itself call Configure() and Init_AppLovin_SDK() directly, in that order.
 * Table-driven tests share one wrapper across their rows, so each row puts back the script and ad
 * state that the next one relies on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "economy/ADTool.h"
#include "economy/MAXSDK.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/Haptics.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/Sdks.h"
#include "engine/sdk/Trace.h"
#include "shell/base/VolumeTool.h"
#include "shell/base/pause/PauseGameTool.h"
#include "shell/base/save/DataManager.h"
#include "support/GameFixture.h"

namespace {

using engine::AdFormat;
using engine::Sdks;

// Each unit id ends differently, so an event or view credited to the wrong format shows up as a
// mismatch. The ids are 16 lower-case characters; the test of malformed settings swaps in
// upper-case letters to provoke a warning.
AdSettings SampleSettings() {
    AdSettings settings;
    // 80 filler characters plus the 6 of "Secret" give the 86 that the wrapper's key warning
    // mentions. The tail is a marker: tests search the log and the trace for it to prove that the
    // key was not printed.
    settings.sdkKey = std::string(80, 'k') + "Secret";
    settings.interstitialAdUnitId = "00000000000000a1";
    settings.rewardedAdUnitId = "00000000000000b2";
    settings.bannerAdUnitId = "00000000000000c3";
    settings.appOpenAdUnitId = "00000000000000d4";
    settings.mrecAdUnitId = "00000000000000e5";
    return settings;
}

// "clicked interstitial Next Scene": the wrapper's advertisement events, in order.
std::vector<std::string> AdEvents() {
    std::vector<std::string> events;
    for (const auto& call : Sdks::Calls().Calls("analytics.ad")) {
        // EXPECT rather than ASSERT, which could not be used in a function that returns a value. A
        // wrong network is reported and the list is still completed.
        EXPECT_EQ(call.args["network"], "applovin");
        events.push_back(call.args["action"].get<std::string>() + " " +
                         call.args["type"].get<std::string>() + " " +
                         call.args["placement"].get<std::string>());
    }
    return events;
}

// Keeps the order of the log, and repeated events stay as repeated entries, so comparing with a
// whole list also catches duplicates and extras. The named field has to hold a string.
std::vector<std::string> Named(const char* kind, const char* field) {
    std::vector<std::string> names;
    for (const auto& call : Sdks::Calls().Calls(kind)) {
        names.push_back(call.args[field].get<std::string>());
    }
    return names;
}

std::vector<std::string> AttributionEvents() {
    return Named("attribution.event", "name");
}
std::vector<std::string> DesignEvents() {
    return Named("analytics.design", "id");
}

// A wrapper over an initialised SDK with both full-screen advertisements loaded and the
// start-up calls cleared from the call log.
class MAXSDKTest : public testing_support::GameFixture {
protected:
    // Members are initialised before this body runs, so ads is already bound when the show times
    // are written. The save data is read here because game() dereferences DataManager::_gameData.
    // One second of show time is what Finish() counts on.
    MAXSDKTest() {
        DataManager::ReadData();
        VolumeTool::Pause();
        ads.settings.interstitial.showSeconds = 1;
        ads.settings.rewarded.showSeconds = 1;
    }

    // Edits to the settings member count only if made before this call. ASSERT_TRUE is allowed
    // because the function returns void, and a failure leaves Start() alone, not the calling test.
    // The log is cleared last so that the loads made during start-up do not enter later counts.
    void Start() {
        MAXSDK::Configure(settings);
        ad().Init_AppLovin_SDK([this] { ++initDone; });
        ASSERT_TRUE(engine.RunUntil([&] { return initDone > 0; }, 60));
        WaitReady();
        Sdks::Calls().Clear();
    }
    // The result of RunUntil is deliberately not asserted: rows that switch fill off also come
    // through here, and for them the wait just runs to its limit.
    void WaitReady() {
        engine.RunUntil(
            [&] {
                return ads.IsInterstitialReady(settings.interstitialAdUnitId) &&
                       ads.IsRewardedAdReady(settings.rewardedAdUnitId);
            },
            120);
    }
    // Lets a shown advertisement run to its end and the next one load.
    void Finish() {
        // 1.2 s outlasts the one-second show time. With manualClose set this would not end the
        // advertisement; those tests call ads.Finish() on the mediation instead.
        engine.RunFor(1.2);
        WaitReady();
    }

    MAXSDK& ad() { return MAXSDK::AD(); }
    GameData& game() { return *DataManager::_gameData; }

    engine::LocalAdMediation& ads = Sdks::LocalAds();
    AdSettings settings = SampleSettings();
    // A count, not a flag, so a callback that ran twice would be noticed.
    int initDone = 0;
};

TEST_F(MAXSDKTest, OneWrapperOnAPersistentObjectAndASecondInstanceRemovesItself) {
    MAXSDK& first = MAXSDK::AD();
    EXPECT_EQ(&MAXSDK::AD(), &first);
    EXPECT_EQ(first.gameObject().name, "MAX SDK");
    // Configure() has not been called in this test, so this reads the wrapper's own default and
    // not a value from the settings.
    EXPECT_TRUE(first.MaxDebug) << "an instance that sets nothing opens the test screen";

    auto* other = engine::GameObject::Create("Placed");
    other->AddComponent<MAXSDK>();
    // The duplicate is looked for after a frame has run. The search by name also shows that the
    // whole object goes, not just the added component.
    engine.Step();
    EXPECT_EQ(engine->FindGameObject("Placed"), nullptr);
    EXPECT_EQ(&MAXSDK::AD(), &first);
}

TEST_F(MAXSDKTest, StartUpGivesTheKeyConsentAndSetsUpEveryFormatThenCallsBack) {
    // Has to be set before Configure(). Both captures are opened before it as well, so anything
    // that configuring or initialising prints is included in the search for the key below.
    settings.maxDebug = true;
    engine::TraceCapture trace;
    engine::LogCapture log;
    MAXSDK::Configure(settings);
    ad().Init_AppLovin_SDK([this] { ++initDone; });
    // A second request while the first is still under way: the SDK is initialised once, and just
    // one of the two callbacks runs, which is why initDone ends at 1.
    ad().Init_AppLovin_SDK([this] { ++initDone; });
    EXPECT_EQ(initDone, 0) << "the callback waits for the SDK";
    engine.RunFor(1);

    EXPECT_EQ(initDone, 1);
    EXPECT_EQ(Sdks::Calls().Count("ads.initialize"), 1u);
    EXPECT_TRUE(ads.HasUserConsent());
    EXPECT_FALSE(ads.IsDoNotSell());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "MAX SDK Initialized"));
    EXPECT_TRUE(ads.IsInterstitialReady(settings.interstitialAdUnitId));
    EXPECT_TRUE(ads.IsRewardedAdReady(settings.rewardedAdUnitId));
    EXPECT_EQ(Sdks::Calls().Count("ads.banner.create"), 1u);
    EXPECT_EQ(Sdks::Calls().Count("ads.mrec.stop_auto_refresh"), 1u);
    EXPECT_EQ(Sdks::Calls().Count("ads.debugger"), 1u);
    EXPECT_EQ(Sdks::Calls().Count("ads.verbose_logging"), 1u);

    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.text.find("Secret"), std::string::npos);
    for (const auto& line : trace.Lines()) EXPECT_EQ(line.find("Secret"), std::string::npos);
    // The call log records a placeholder for the key, so a test can see that a key was given
    // without the log holding it.
    EXPECT_EQ(Sdks::Calls().Calls("ads.sdk_key")[0].args["key"], "<set>");
}

TEST_F(MAXSDKTest, ShippedSettingsSwitchTheTestScreenOffAndMalformedOnesAreNamedNotShown) {
    // 12 characters instead of 86, still carrying the marker. The bad banner id below has the
    // right length and differs from the samples in its upper-case letters. Both draw a warning,
    // yet initialisation goes on to its end.
    settings.sdkKey = "short-Secret";
    settings.bannerAdUnitId = "0123456789ABCDEF";
    engine::LogCapture log;
    MAXSDK::Configure(settings);
    // A null callback is accepted; the "Initialized" line expected further down shows that
    // start-up still completes.
    ad().Init_AppLovin_SDK(nullptr);
    engine.RunFor(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "SDK key is not 86"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "bannerAdUnitId"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "interstitialAdUnitId"));
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.text.find("Secret"), std::string::npos);

    EXPECT_FALSE(ad().MaxDebug);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "MAX SDK Initialized"));
    EXPECT_EQ(Sdks::Calls().Count("ads.debugger"), 0u);
    EXPECT_EQ(Sdks::Calls().Count("ads.verbose_logging"), 0u);
}

// Walks the order of the checks. Owned no-ads answers true and sends no event. With the policy on,
// the lowest level is 3 (2 is refused) and the interval is 90 s (89 is refused). With the policy
// off, level 1 at 0 s still shows, and so does a request made while advertisements are switched
// off. A click event is sent only once the policy has let the request through.
TEST_F(MAXSDKTest, InterstitialPolicy) {
    struct Case {
        const char* name;
        bool noAds;
        // Handed unchanged to SetIsCloseAllAD, where true leaves advertisements on.
        bool adsOn;
        bool isCD;
        int level;
        float sinceLast;
        bool fill;
        // True tells the caller to go on, not that something was shown: the no-ads row expects
        // true together with an empty event list.
        bool answer;
        std::vector<std::string> events;
    };
    const std::string click = "clicked interstitial Next Scene";
    const std::string show = "show interstitial Next Scene";
    const std::vector<Case> cases = {
        {"no-ads owned", true, true, true, 10, 100, true, true, {}},
        {"advertisements off", false, false, true, 10, 100, true, true, {}},
        {"off, without the policy", false, false, false, 10, 100, true, true, {click, show}},
        {"below the level", false, true, true, 2, 100, true, false, {}},
        {"within the interval", false, true, true, 10, 89, true, false, {}},
        {"without the policy", false, true, false, 1, 0, true, true, {click, show}},
        {"not ready", false, true, true, 10, 100, false, false, {click}},
        {"shown", false, true, true, 3, 90, true, true, {click, show}},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game().isNoADS = c.noAds;
        ADTool::SetIsCloseAllAD(c.adsOn);
        game().level = c.level;
        ads.settings.interstitial.fill = c.fill;
        // Switching fill off does not remove an advertisement that is already loaded, so it is
        // shown first with a show time of 0. The load that follows then finds no fill, which
        // leaves the wrapper with nothing ready. Passing false skips the level and interval
        // checks.
        if (!c.fill) {
            ads.settings.interstitial.showSeconds = 0;
            ad().ShowInterstitial("drain", nullptr, false);  // uses up the loaded one
            engine.RunFor(1);
        }
        Sdks::Calls().Clear();
        engine::LogCapture log;
        // Set immediately before the request because the value grows with engine time. Set before
        // the drain's one-second run, the 89 s row would have drifted to the 90 s limit.
        ad()._CD = c.sinceLast;

        std::vector<bool> answers;
        ad().ShowInterstitial(
            "Next Scene", [&](bool shown) { answers.push_back(shown); }, c.isCD);
        // A displayed interstitial answers during this frame, not inside the call.
        engine.Step();
        EXPECT_EQ(answers, std::vector<bool>{c.answer});
        // The message says that the interstitial is not ready yet. Requests refused by level or
        // interval must not log it, so it is expected in the row without fill and in no other.
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "插屏广告还没准备好"), !c.fill);
        Finish();
        EXPECT_EQ(answers.size(), 1u) << "the closing is not reported";
        EXPECT_EQ(AdEvents(), c.events);
        ads.settings.interstitial.fill = true;
        ads.settings.interstitial.showSeconds = 1;
        // Asks for a load at once. After a failed load the wrapper would otherwise wait out its
        // retry delay before the next row had anything to show.
        ad().LoadAD();
        WaitReady();
    }
}

TEST_F(MAXSDKTest, TheAnswerComesWhenDisplayedOrFalseWhenDisplayFails) {
    Start();
    game().level = 5;
    // 90 s is the shortest wait that passes the policy. It is set again before the second request
    // because the first display restarted the interval.
    ad()._CD = 90;
    std::vector<bool> answers;
    ad().ShowInterstitial(
        "Next Scene", [&](bool shown) { answers.push_back(shown); }, true);
    EXPECT_TRUE(answers.empty()) << "a shown interstitial answers at display";
    engine.Step();
    EXPECT_EQ(answers, std::vector<bool>{true});
    Finish();

    ads.settings.interstitial.failDisplay = true;
    ad()._CD = 90;
    // Drops the load made after the first advertisement closed, so the single load counted at the
    // end is the one caused by the display failure.
    Sdks::Calls().Clear();
    ad().ShowInterstitial(
        "Episode Scene", [&](bool shown) { answers.push_back(shown); }, true);
    engine.Step();
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    // Showing stops game time. A display that fails must start it again, since no closing follows
    // to do so.
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(AdEvents(), (std::vector<std::string>{"clicked interstitial Episode Scene",
                                                    "failed_show interstitial Episode Scene"}));
    EXPECT_EQ(Sdks::Calls().Count("ads.interstitial.load"), 1u) << "display failure reloads";
}

TEST_F(MAXSDKTest, RemoteConfigurationPolicyShowsFromLevelFiveAtEveryRequest) {
    Start();
    // The 5 moves the lowest level up from 3, so level 4 is now refused. With 0 as the third
    // argument there is no wait between shows: the two requests in the loop come just over a
    // second apart, without _CD being touched, and both succeed.
    ad().CloseAndOpenAllAD(true, 5, 0, false);
    game().level = 4;
    std::vector<bool> answers;
    ad().ShowInterstitial(
        "Next Scene", [&](bool shown) { answers.push_back(shown); }, true);
    game().level = 5;
    for (int i = 0; i < 2; ++i) {
        ad().ShowInterstitial(
            "Next Scene", [&](bool shown) { answers.push_back(shown); }, true);
        engine.Step();
        Finish();
    }
    EXPECT_EQ(answers, (std::vector<bool>{false, true, true}));
}

// Follows _CD through four requests. At 90 the first shows and restarts the interval. About 81 s
// later the second is refused, and 10 s after that the third passes at about 91. The refusal
// therefore does not restart the interval. Last, a reward resets a _CD of 90, so the fourth
// request is refused.
TEST_F(MAXSDKTest, BeforeRemoteConfigurationARewardAlsoRestartsTheInterval) {
    Start();
    game().level = 3;
    ad()._CD = 90;
    std::vector<bool> answers;
    auto request = [&] {
        ad().ShowInterstitial(
            "Next Scene", [&](bool shown) { answers.push_back(shown); }, true);
        engine.Step();
    };
    request();
    Finish();
    engine.RunFor(80);
    request();
    engine.RunFor(10);
    request();
    Finish();
    ad()._CD = 90;
    ad().ShowRewardedAd("Money X5", [] {});
    Finish();
    request();
    EXPECT_EQ(answers, (std::vector<bool>{true, false, true, false}));
}

// Separates paying from showing. With advertisements off the reward is paid inside the call and no
// event is sent. With nothing ready the player gets no reward, and failed_show follows the click,
// whereas an interstitial in the same state sends the click alone.
TEST_F(MAXSDKTest, RewardedOutcomes) {
    struct Case {
        const char* name;
        bool adsOn;
        bool fill;
        bool failDisplay;
        bool closeBeforeReward;
        int rewards;
        std::vector<std::string> events;
    };
    const std::string click = "clicked rewarded_video Money X5";
    const std::string failed = "failed_show rewarded_video Money X5";
    const std::vector<Case> cases = {
        {"watched",
         true,
         true,
         false,
         false,
         1,
         {click, "show rewarded_video Money X5", "reward_received rewarded_video Money X5"}},
        {"advertisements off", false, true, false, false, 1, {}},
        {"not ready", true, false, false, false, 0, {click, failed}},
        {"fails to display", true, true, true, false, 0, {click, failed}},
        {"closed before the reward",
         true,
         true,
         false,
         true,
         0,
         {click, "show rewarded_video Money X5"}},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ADTool::SetIsCloseAllAD(c.adsOn);
        if (!c.fill) {
            ads.settings.rewarded.fill = false;
            // Uses up the loaded advertisement so that the row really starts with none ready. A
            // null reward callback is accepted.
            ad().ShowRewardedAd("drain", nullptr);
            Finish();
        }
        ads.settings.rewarded.failDisplay = c.failDisplay;
        ads.settings.rewarded.closeBeforeReward = c.closeBeforeReward;
        Sdks::Calls().Clear();

        int rewards = 0;
        ad().ShowRewardedAd("Money X5", [&] { ++rewards; });
        // Checked before engine time moves: a reward for a watched advertisement must still be
        // outstanding at this point.
        EXPECT_EQ(rewards, c.adsOn ? 0 : 1) << "only the switch pays before returning";
        // Five seconds cover the one-second show and its closing, and leave time for a second
        // reward to be caught if one were paid.
        engine.RunFor(5);
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(AdEvents(), c.events);
        EXPECT_EQ(engine::Time::timeScale(), 1);

        ADTool::SetIsCloseAllAD(true);
        // Assigning {} clears the fill, display and early-close switches together, but it also
        // resets the show time, which therefore has to be set again before Finish() can be relied
        // on.
        ads.settings.rewarded = {};
        ads.settings.rewarded.showSeconds = 1;
        ad().LoadAD();
        WaitReady();
        int next = 0;
        // A request after each outcome shows that a failed or abandoned one leaves nothing behind
        // that would block the next reward or pay it twice.
        ad().ShowRewardedAd("Money X5", [&] { ++next; });
        Finish();
        EXPECT_EQ(next, 1) << "the next request works normally";
    }
}

TEST_F(MAXSDKTest, TheRewardRunsOnlyOnTheRewardEventWhicheverSideOfTheResume) {
    // The advertisement now stays up until ads.Finish(), which lets the test hold it in the
    // displayed state for as long as it likes.
    ads.settings.manualClose = true;
    Start();
    game().isNoADS = true;  // does not suppress rewarded advertisements
    int rewards = 0;
    ad().ShowRewardedAd("Dialogue AD Button", [&] { ++rewards; });
    engine.RunFor(30);
    EXPECT_EQ(rewards, 0) << "displayed is not the reward";
    // This is the mediation's Finish(), which ends the advertisement on screen. The fixture's own
    // Finish() only lets time pass.
    ads.Finish();
    engine.Step();
    EXPECT_EQ(rewards, 1);
    EXPECT_LT(ad()._CD, 0.1f) << "a reward restarts the interstitial interval";
    // Raises the event by hand with nothing on screen. The wrapper gives up its callback once it
    // has paid, so the count stays at 1.
    ads.rewardedEvents.rewardReceived.Raise(settings.rewardedAdUnitId, {"reward", 1}, {});
    EXPECT_EQ(rewards, 1) << "a second reward event finds no callback";
}

TEST_F(MAXSDKTest, AFullScreenAdvertisementPausesAndMutesUntilHidden) {
    ads.settings.manualClose = true;
    Start();
    // Another caller pauses and resumes first, so the checks that follow also cover a pause record
    // that already has a finished entry in it.
    PauseGameTool::Pause(PauseCaller::IAPShop);
    PauseGameTool::Resume(PauseCaller::IAPShop);
    ASSERT_EQ(engine::Time::timeScale(), 1);

    int rewards = 0;
    ad().ShowRewardedAd("Money X5", [&] { ++rewards; });
    // Pause, mute and haptics are checked before any frame runs: they take effect inside the
    // request, not when the display is reported.
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(engine::AudioListener::pause());
    EXPECT_FALSE(engine::Haptics::IsEnabled());
    EXPECT_TRUE(PauseGameTool::pauseStatus[PauseCaller::AD]);

    // A second full-screen request while one is up neither shows nor lifts the pause.
    std::vector<bool> answers;
    // Level and interval both satisfy the policy, so the advertisement already on screen is the
    // only thing left to refuse this request.
    game().level = 10;
    ad()._CD = 100;
    ad().ShowInterstitial(
        "Next Scene", [&](bool shown) { answers.push_back(shown); }, true);
    engine.RunFor(2);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // The rewarded advertisement is still the one showing, so the refused interstitial did not
    // replace it.
    EXPECT_EQ(ads.ShowingAd()->format, AdFormat::Rewarded);

    ads.Finish();
    engine.Step();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(engine::AudioListener::pause());
    EXPECT_TRUE(engine::Haptics::IsEnabled());
}

// The mute state is sent again with each load, taken from isVolume at that moment. LoadAD() loads
// two formats and gives two entries of true; LoadInterstitial() gives one entry, false, after the
// sound is back on.
TEST_F(MAXSDKTest, LoadsFollowTheSoundSwitch) {
    Start();
    game().isVolume = false;
    ad().LoadAD();
    game().isVolume = true;
    ad().LoadInterstitial();
    std::vector<bool> muted;
    for (const auto& call : Sdks::Calls().Calls("ads.muted")) {
        muted.push_back(call.args["muted"].get<bool>());
    }
    EXPECT_EQ(muted, (std::vector<bool>{true, true, false}));
}

// An event is sent when the new count, before + 1, is a milestone, and the number is padded to
// three digits: 4 becomes 5 and sends IDA_005. The two formats have separate lists, so 50 is a
// milestone for interstitials only and 2 for rewarded ones only. An empty optional demands that no
// event is sent.
TEST_F(MAXSDKTest, CountersAndTheirAttributionMilestones) {
    struct Case {
        int before;
        std::optional<std::string> interstitial;
        std::optional<std::string> rewarded;
    };
    const std::vector<Case> cases = {
        {0, std::nullopt, std::nullopt}, {1, std::nullopt, "RV_002"},
        {2, std::nullopt, std::nullopt}, {4, "IDA_005", std::nullopt},
        {5, std::nullopt, "RV_006"},     {9, "IDA_010", "RV_010"},
        {29, "IDA_030", "RV_030"},       {31, std::nullopt, std::nullopt},
        {49, "IDA_050", std::nullopt},   {54, std::nullopt, std::nullopt},
    };
    Start();
    game().level = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        MAXSDK::SetIADCount(c.before);
        MAXSDK::SetRVCount(c.before);
        Sdks::Calls().Clear();
        // Needed in each row, because the advertisements of the previous row restarted the
        // interval.
        ad()._CD = 100;
        ad().ShowInterstitial("Next Scene", nullptr, true);
        Finish();
        EXPECT_EQ(AttributionEvents(), c.interstitial ? std::vector<std::string>{*c.interstitial}
                                                      : std::vector<std::string>{});
        Sdks::Calls().Clear();
        ad().ShowRewardedAd("Money X5", nullptr);
        Finish();
        EXPECT_EQ(AttributionEvents(),
                  c.rewarded ? std::vector<std::string>{*c.rewarded} : std::vector<std::string>{});
        // Read from the store and not through the wrapper, which proves that the counters are
        // written under these keys.
        EXPECT_EQ(*store.GetInt("IAD_COUNT"), c.before + 1);
        EXPECT_EQ(*store.GetInt("RV_COUNT"), c.before + 1);
    }

    // Requests that find nothing ready count nothing.
    ads.settings.rewarded.fill = false;
    ad().ShowRewardedAd("drain", nullptr);
    Finish();
    // Taken after the drain, since the drained advertisement was shown and counted itself.
    const int count = MAXSDK::RVCount();
    ad().ShowRewardedAd("Money X5", nullptr);
    EXPECT_EQ(MAXSDK::RVCount(), count);
}

// Level 7 is sent as the suffix 007, and in the dog adoption scene a fixed tag takes the place of
// the number. The last request uses another placement and must add no design event.
TEST_F(MAXSDKTest, TheDialogueChoiceSendsItsLevelTag) {
    Start();
    game().level = 7;
    ad().ShowRewardedAd("Dialogue AD Button", nullptr);
    Finish();
    game().isDogAdoptScene = true;
    ad().ShowRewardedAd("Dialogue AD Button", nullptr);
    Finish();
    ad().ShowRewardedAd("Money X5", nullptr);
    EXPECT_EQ(DesignEvents(),
              (std::vector<std::string>{"Dialogue AD Button007", "Dialogue AD ButtonDogAdopt"}));
}

TEST_F(MAXSDKTest, LoadFailuresRetryWithExponentialBackOffOnRealTime) {
    // The members are references, so the loop below scripts the live mediation, and attempts reads
    // the wrapper's current counter at the end, not a copy made at the start.
    struct Format {
        const char* name;
        engine::LocalAdMediation::FullScreenScript& script;
        engine::FullScreenAdEvents& events;
        const int& attempts;
        std::vector<double> failures;
        bool loaded = false;
    };
    MAXSDK& wrapper = ad();
    std::vector<Format> formats;
    formats.push_back({"interstitial",
                       ads.settings.interstitial,
                       ads.interstitialEvents,
                       wrapper.retryAttempt_nterstitial,
                       {},
                       false});
    formats.push_back({"rewarded",
                       ads.settings.rewarded,
                       ads.rewardedEvents,
                       wrapper.retryAttempt_Rewarded,
                       {},
                       false});
    for (Format& format : formats) {
        // A load that takes one frame adds almost nothing to the gap between failures, so the gap
        // measures the retry delay itself.
        format.script.loadLatency = engine::Latency::Frames(1);
        format.script.failNextLoads = 8;
        // The handlers hold references to elements of formats, so the vector must not grow after
        // this loop. They are added before initialisation, which starts the first loads.
        format.events.loadFailed.Add([&format](const std::string&, const engine::AdError&) {
            format.failures.push_back(engine::Time::unscaledTime());
        });
        format.events.loaded.Add(
            [&format](const std::string&, const engine::AdInfo&) { format.loaded = true; });
    }
    MAXSDK::Configure(settings);
    wrapper.Init_AppLovin_SDK(nullptr);
    PauseGameTool::Pause(PauseCaller::IAPShop);  // the retry runs on while the game is paused
    ASSERT_TRUE(engine.RunUntil([&] { return formats[0].loaded && formats[1].loaded; }, 60 * 400));

    // The delay doubles from 2 s and stops growing at 64 s, so the seventh wait is 64 and not 128.
    // Eight failures give seven gaps. The tolerance is two and a half frames at 60 per second.
    const std::vector<double> expected = {2, 4, 8, 16, 32, 64, 64};
    for (const Format& format : formats) {
        SCOPED_TRACE(format.name);
        ASSERT_EQ(format.failures.size(), 8u);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(format.failures[i + 1] - format.failures[i], expected[i], 2.5 / 60) << i;
        }
        EXPECT_EQ(format.attempts, 0) << "a successful load resets the count";
    }
}

// A successful ShowBanner() starts a watch that checks every 10 s, six times. isWaitBanner is
// false while the watch runs and further requests are ignored; it turns true when a new request
// will be taken.
TEST_F(MAXSDKTest, BannerWatch) {
    Start();
    auto shown = [&] { return ads.IsViewShown(AdFormat::Banner, settings.bannerAdUnitId); };
    // Counts show events for this placement only, so it tells apart a banner that stayed up from
    // one that was shown again.
    auto bannerShows = [] {
        const std::vector<std::string> events = AdEvents();
        return std::count(events.begin(), events.end(), "show banner ShowBanner");
    };

    ad().ShowBanner();
    EXPECT_TRUE(shown());
    EXPECT_TRUE(ad().isShowingBanner);
    EXPECT_FALSE(ad().isWaitBanner);
    EXPECT_EQ(bannerShows(), 1);

    ad().HideBanner();
    ad().ShowBanner();  // ignored while the watch runs
    EXPECT_FALSE(shown());
    engine.RunFor(10);
    EXPECT_TRUE(shown()) << "the next watch check shows it again";
    EXPECT_EQ(bannerShows(), 2);

    // With the 10 s already run this makes 61 s, just past the sixth check at 60 s.
    engine.RunFor(51);
    EXPECT_TRUE(ad().isWaitBanner) << "the watch ends after six checks";
    ad().HideBanner();
    ad().ShowBanner();
    EXPECT_TRUE(shown());
    EXPECT_EQ(bannerShows(), 3);

    // Owned no-ads takes the banner down once the store has confirmed it.
    engine.RunFor(61);
    game().isNoADS = true;
    ad().ShowBanner();
    EXPECT_TRUE(shown()) << "the store has not confirmed the purchase yet";
    bool storeReady = false;
    MAXSDK::isStoreInitialized = [&] { return storeReady; };
    storeReady = true;
    // One check interval is enough: the check finds no-ads owned and the store ready, hides the
    // banner and ends the watch early.
    engine.RunFor(10);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(ad().isWaitBanner);
}

TEST_F(MAXSDKTest, BannerRequestsBeforeTheSdkIsReadyWaitForTheWatch) {
    // The checks fall at 10 s, when the SDK is still starting, and at 20 s, when it has been ready
    // for 5 s. Running 21 s covers both. Start() is not used because it would wait for the SDK
    // first.
    ads.settings.initLatency = engine::Latency::Seconds(15);
    MAXSDK::Configure(settings);
    ad().Init_AppLovin_SDK(nullptr);
    engine::LogCapture log;
    ad().ShowBanner();
    EXPECT_FALSE(ad().isShowingBanner);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not initialised yet"));
    engine.RunFor(21);
    EXPECT_TRUE(ads.IsViewShown(AdFormat::Banner, settings.bannerAdUnitId));
}

TEST_F(MAXSDKTest, MediumRectangleSitsCentredAboveTheBanner) {
    // Screen size and density go in before Start(), since the position is worked out and logged
    // during initialisation. The log capture is opened ahead of it for the same reason.
    engine->DeviceInfo().screenWidth = 1080;
    engine->DeviceInfo().screenHeight = 2340;
    ads.settings.screenDensity = 2.625f;
    engine::LogCapture log;
    Start();
    const std::string prefix = "Init MRec------------------ ";
    // Pixels are divided by density: 1080 / 2.625 = 411.4286 and 2340 / 2.625 = 891.4286. For a
    // rectangle of 300 by 250, x is (411.4286 - 300) / 2 = 55.714 and y is 891.4286 - 104 - 250 =
    // 537.4286.
    for (const char* line :
         {"1080 2340", "2.625", "411.4286 891.4286", "104", "55.71428 537.4286"}) {
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, prefix + line)) << line;
    }

    const std::string unit = settings.mrecAdUnitId;
    game().isNoADS = true;
    ad().ShowMRec();
    EXPECT_FALSE(ad().isShowMRec);
    EXPECT_FALSE(ads.IsViewShown(AdFormat::MRec, unit));
    game().isNoADS = false;
    ad().ShowMRec();
    EXPECT_TRUE(ad().isShowMRec);
    EXPECT_TRUE(ads.IsViewShown(AdFormat::MRec, unit));
    ad().HideMRec();
    EXPECT_FALSE(ad().isShowMRec);
    EXPECT_FALSE(ads.IsViewShown(AdFormat::MRec, unit));
    // Gives the loaded event time to arrive. Both events carry the type "banner" although they
    // concern the rectangle, and the request refused under no-ads adds none.
    engine.RunFor(1);
    EXPECT_EQ(AdEvents(),
              (std::vector<std::string>{"show banner ShowMRec", "loaded banner ShowMRec"}));
}

// The same call works in both directions: it reads isNoADS when called, shows both views if it is
// false and hides both if it is true. Both changes are visible without a frame running.
TEST_F(MAXSDKTest, TheDeveloperSwitchAppliesNoAdsToBothViews) {
    Start();
    const AdSettings& units = settings;
    ad().Set_NO_ADS();
    EXPECT_TRUE(ads.IsViewShown(AdFormat::Banner, units.bannerAdUnitId));
    EXPECT_TRUE(ads.IsViewShown(AdFormat::MRec, units.mrecAdUnitId));
    game().isNoADS = true;
    ad().Set_NO_ADS();
    EXPECT_FALSE(ads.IsViewShown(AdFormat::Banner, units.bannerAdUnitId));
    EXPECT_FALSE(ads.IsViewShown(AdFormat::MRec, units.mrecAdUnitId));
    EXPECT_FALSE(ad().isShowingBanner);
    EXPECT_FALSE(ad().isShowMRec);
}

TEST_F(MAXSDKTest, AppOpenNeverOnTheFirstChanceThenEveryTwoMinutesWhenAllowed) {
    Start();
    ad().isAppOpen = true;
    // The first chance is only recorded in the store. The load count stays at 0 even though the
    // two-minute wait already counts as over.
    ad().ShowOpenAD();
    EXPECT_EQ(*store.GetInt("Initial Open"), 1);
    EXPECT_EQ(Sdks::Calls().Count("ads.app_open.load"), 0u);

    ad().ShowOpenAD();  // 120 s have "passed" since creation: loads one
    EXPECT_EQ(Sdks::Calls().Count("ads.app_open.load"), 1u);
    engine.RunFor(60);
    ad().ShowOpenAD();  // within two minutes of the last attempt
    // Now 121 s after the call that loaded, so the wait no longer blocks and isAppOpen alone holds
    // back the next call. All five calls together produce a single show.
    engine.RunFor(61);
    ad().isAppOpen = false;
    ad().ShowOpenAD();
    ad().isAppOpen = true;
    ad().ShowOpenAD();
    EXPECT_EQ(Sdks::Calls().Count("ads.app_open.show"), 1u);
    EXPECT_EQ(AdEvents(), std::vector<std::string>{"show undefined ShowOpenAD"});
    ads.Finish();
}

}  // namespace
