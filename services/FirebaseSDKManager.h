#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/sdk/AdEvents.h"
#include "engine/sdk/AppPlatform.h"
#include "engine/ui/Text.h"
#include "shell/base/SDKBase.h"

// Start-up service of the app platform: runs its dependency check, then sets up push
// messaging and forwards the revenue of every paid advertisement impression to the platform's
// analytics and to the attribution service. The check completes on a worker thread; all of
// the rest runs on the main thread.
class FirebaseSDKManager : public SDKBase {
public:
    // The on-screen log of the scene; optional.
    engine::Handle<engine::Text> showDebugText;

    void Init(std::function<void()> SDKInitFulfil) override;

private:
    void OnDependenciesChecked(engine::DependencyStatus status,
                               const std::function<void()>& SDKInitFulfil);
    void SetUpMessaging();
    void SetUpRevenueForwarding();
    void OnAdRevenuePaid(const std::string& adUnitId, const engine::AdInfo& adInfo);
    // Only the latest message stays on screen.
    void ShowDebugText(std::string_view message);

    engine::Handle<engine::PlatformApp> app;
};
