/*
 * Starts the app platform and connects it to push messages and advertisement revenue. Init only
 * requests the dependency check; its worker-thread callback posts the result to the main thread,
 * where OnDependenciesChecked adds the listeners, reports to the start-up and sets the user id.
 * From then on, paid impressions arrive in OnAdRevenuePaid, and messaging events go to the log and
 * the optional label.
 */
#include "services/FirebaseSDKManager.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/sdk/Sdks.h"
#include "services/GuidTool.h"

void FirebaseSDKManager::Init(std::function<void()> SDKInitFulfil) {
    // A handle instead of a bare pointer, because the manager may be destroyed before the check
    // ends. It is resolved only in the posted task; if the manager is gone, nothing is set up and
    // no report is made.
    const engine::Handle<FirebaseSDKManager> self(this);
    engine::Sdks::Platform().CheckDependencies(
        [self, fulfil = std::move(SDKInitFulfil)](engine::DependencyStatus status) {
            // Worker thread: nothing here may touch the game, the store or the interface.
            engine::Engine::Current().MainThread().Post([self, fulfil, status] {
                if (FirebaseSDKManager* manager = self.Get()) {
                    manager->OnDependenciesChecked(status, fulfil);
                }
            });
        });
}

void FirebaseSDKManager::OnDependenciesChecked(engine::DependencyStatus status,
                                               const std::function<void()>& SDKInitFulfil) {
    engine::AppPlatform& platform = engine::Sdks::Platform();
    if (status == engine::DependencyStatus::Available) {
        // Set only when the dependencies are available; otherwise the handle keeps its earlier
        // value while the set-up below still runs.
        app = platform.DefaultApp();
    } else {
        engine::Debug::LogError("Could not resolve all Firebase dependencies: " +
                                std::string(engine::DependencyStatusName(status)));
    }
    // Whatever the status, so the start-up always gets its report.
    SetUpMessaging();
    SetUpRevenueForwarding();
    // Reported after both set-ups, so whatever the start-up does next finds the listeners in
    // place.
    if (SDKInitFulfil) SDKInitFulfil();
    platform.SetUserId(GuidTool::GetGuid());
}

void FirebaseSDKManager::SetUpMessaging() {
    engine::AppPlatform& platform = engine::Sdks::Platform();
    platform.tokenReceived.Add(this, [this](const std::string& token) {
        const std::string shown = "Received Registration Token: ";
        ShowDebugText(shown + token);
        // The token addresses this install's pushes: the console only learns that it came.
        engine::Debug::Log(shown + "<received>");
    });
    platform.messageReceived.Add(this, [this](const engine::IncomingMessage& message) {
        const std::string text = "Received a new message from: " + message.from;
        engine::Debug::Log(text);
        ShowDebugText(text);
    });
    ShowDebugText("FirebaseMessaging Add Action!!!");
}

void FirebaseSDKManager::SetUpRevenueForwarding() {
    engine::AdMediation& ads = engine::Sdks::Ads();
    // The same handler serves all four advertisement formats; a further format would need its own
    // Add below to be counted.
    const auto forward = [this](const std::string& adUnitId, const engine::AdInfo& adInfo) {
        OnAdRevenuePaid(adUnitId, adInfo);
    };
    ads.interstitialEvents.revenuePaid.Add(this, forward);
    ads.rewardedEvents.revenuePaid.Add(this, forward);
    ads.bannerEvents.revenuePaid.Add(this, forward);
    ads.mrecEvents.revenuePaid.Add(this, forward);
    engine::Sdks::Analytics().ReadImpressionsFrom(ads);
}

// Sends one impression to two services. The platform event carries the format but not the
// placement, the attribution report the placement but not the format, and the revenue is passed on
// unchanged to both.
void FirebaseSDKManager::OnAdRevenuePaid(const std::string& adUnitId,
                                         const engine::AdInfo& adInfo) {
    const engine::EventParameters parameters = {
        {"ad_platform", std::string("AppLovin")},
        {"ad_source", adInfo.networkName},
        {"ad_unit_name", adUnitId},
        {"ad_format", adInfo.format},
        {"value", adInfo.revenue},
        {"currency", std::string("USD")},
    };
    engine::Sdks::Platform().LogEvent("ad_impression", parameters);
    engine::AdRevenueReport report;
    report.platform = "AppLovin";
    report.currency = "USD";
    report.revenue = adInfo.revenue;
    report.adUnitId = adUnitId;
    report.networkName = adInfo.networkName;
    report.placement = adInfo.placement;
    engine::Sdks::Attribution().ReportAdRevenue(report);
}

void FirebaseSDKManager::ShowDebugText(std::string_view message) {
    // The leading line break puts the message on the label's second line; without a label the
    // message is dropped.
    if (engine::Text* label = showDebugText.Get()) label->text = '\n' + std::string(message);
}
