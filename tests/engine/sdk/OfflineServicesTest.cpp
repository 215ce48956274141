/*
 * Takes the local services offline and back online and checks what each does with work requested
 * in between. Advertisement loads and shows fail and must be asked for again, whereas remote
 * configuration, queued events and the push token resume by themselves. The tests switch the
 * device's reachability, step the engine, then look at callbacks, queue sizes or the call log.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/sdk/Sdks.h"
#include "support/TestEngine.h"

namespace {

using engine::Sdks;

// A fresh set of stand-ins on a phone that goes offline and back.
class OfflineServicesTest : public ::testing::Test {
protected:
    void SetOnline(bool online) {
        engine->DeviceInfo().internetReachability =
            online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                   : engine::NetworkReachability::NotReachable;
    }
    // The arguments of every call of that kind.
    static std::vector<nlohmann::ordered_json> Calls(const std::string& kind) {
        std::vector<nlohmann::ordered_json> args;
        for (const auto& call : Sdks::Calls().Calls(kind)) args.push_back(call.args);
        return args;
    }

    testing_support::TestEngine engine;
    engine::LogCapture log;
};

TEST_F(OfflineServicesTest, AdvertisementsFailToLoadAndShowUntilTheNetworkIsBack) {
    Sdks::Ads().Initialize();
    // Gives initialisation time to finish, so the failure below stems from the network and not
    // from loading too early.
    engine.Step(20);
    std::vector<int> loadErrors;
    int displayErrors = 0;
    auto& events = Sdks::Ads().rewardedEvents;
    events.loadFailed.Add([&](const std::string&, const engine::AdError& error) {
        loadErrors.push_back(error.code);
    });
    events.displayFailed.Add(
        [&](const std::string&, const engine::AdError& error, const engine::AdInfo&) {
            EXPECT_EQ(error.code, engine::AdError::kNetworkError);
            ++displayErrors;
        });

    SetOnline(false);
    Sdks::Ads().LoadRewardedAd("unit");
    engine.RunFor(1);
    // The failed load is not retried when the network returns; the game has to ask again.
    EXPECT_EQ(loadErrors, std::vector<int>{engine::AdError::kNetworkError});
    EXPECT_FALSE(Sdks::Ads().IsRewardedAdReady("unit"));

    SetOnline(true);
    Sdks::Ads().LoadRewardedAd("unit");  // the game's retry
    engine.RunFor(1);
    ASSERT_TRUE(Sdks::Ads().IsRewardedAdReady("unit"));

    // A ready advertisement cannot be shown offline, and stays ready for later.
    SetOnline(false);
    Sdks::Ads().ShowRewardedAd("unit", "Placement");
    engine.Step(2);
    EXPECT_EQ(displayErrors, 1);
    EXPECT_FALSE(Sdks::LocalAds().IsShowingFullScreenAd());
    SetOnline(true);
    EXPECT_TRUE(Sdks::Ads().IsRewardedAdReady("unit"));
}

TEST_F(OfflineServicesTest, RemoteConfigurationKeepsItsDefaultsUntilOnlineAndWaitingIsNoWork) {
    // Goes offline before initialising, so no configuration can arrive first.
    SetOnline(false);
    int ready = 0;
    Sdks::Analytics().remoteConfigReady.Add([&] { ++ready; });
    Sdks::Analytics().Initialize();
    engine.RunFor(5);
    EXPECT_EQ(ready, 0);
    EXPECT_FALSE(Sdks::Analytics().IsRemoteConfigReady());
    // The second argument is the fallback, returned while no configuration has arrived.
    EXPECT_EQ(Sdks::Analytics().RemoteConfigValue("joinABtest", "A"), "A");
    // The pending answer must not count as upcoming work, or a waiting game would never be
    // considered idle.
    EXPECT_TRUE(engine->IdleFor(2.0)) << "an answer that waits for the network is not due";

    SetOnline(true);
    // A single frame online is enough, with no second call to Initialize.
    engine.Step(1);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(Sdks::Analytics().IsRemoteConfigReady());
}

TEST_F(OfflineServicesTest, EventsSentOfflineAreQueuedAndGoOutTogetherWhenBack) {
    Sdks::Attribution().Start("key");
    SetOnline(false);
    Sdks::Analytics().DesignEvent("first");
    Sdks::Analytics().DesignEvent("second");
    Sdks::Attribution().TrackEvent("follow_ins");
    engine.RunFor(3);
    // Each service keeps its own queue, so the two analytics events and the one attribution event
    // are counted apart.
    EXPECT_EQ(Sdks::LocalAnalytics().QueuedEvents(), 2);
    EXPECT_EQ(Sdks::LocalAttribution().QueuedEvents(), 1);
    EXPECT_TRUE(Calls("analytics.send_queued").empty());

    SetOnline(true);
    // No frame has run since the network returned, so the queue still holds two events and the
    // batch carries 2 + 1 = 3.
    Sdks::Analytics().DesignEvent("third");  // joins the queue on its way out
    engine.Step(2);
    const auto sent = Calls("analytics.send_queued");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["events"], 3);
    const auto attributed = Calls("attribution.send_queued");
    ASSERT_EQ(attributed.size(), 1u);
    EXPECT_EQ(attributed[0]["events"], 1);
    EXPECT_EQ(Sdks::LocalAnalytics().QueuedEvents(), 0);

    Sdks::Analytics().DesignEvent("online");
    engine.Step(2);
    // Still the one batch from before: this event did not pass through the queue.
    EXPECT_EQ(Calls("analytics.send_queued").size(), 1u) << "online events go out at once";
}

TEST_F(OfflineServicesTest, ThePushTokenComesOnlyOnceOnline) {
    SetOnline(false);
    std::vector<std::string> tokens;
    Sdks::Platform().tokenReceived.Add([&](const std::string& token) { tokens.push_back(token); });
    Sdks::Platform().CheckDependencies({});
    engine.RunFor(3);
    EXPECT_TRUE(tokens.empty());
    SetOnline(true);
    engine.Step(1);
    // The request made offline is remembered, so the token arrives exactly once without another
    // check.
    EXPECT_EQ(tokens, std::vector<std::string>{"local-messaging-token"});
}

}  // namespace
