/*
 * Starts the analytics SDK, hands it the id from GuidTool and reports within the same call.
 */
#include "services/GASDK.h"

#include "engine/sdk/Sdks.h"
#include "services/GuidTool.h"

void GASDK::Init(std::function<void()> SDKInitFulfil) {
    engine::ProductAnalytics& analytics = engine::Sdks::Analytics();
    analytics.Initialize();
    analytics.SetCustomUserId(GuidTool::GetGuid());
    if (SDKInitFulfil) SDKInitFulfil();
}
