#pragma once

#include <string_view>

#include "engine/core/Hook.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/sdk/AdEvents.h"

namespace engine {

enum class AdViewPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

// The advertisement mediation service: one gateway to the ad networks for full-screen
// (interstitial, rewarded, app-open) and view (banner, medium rectangle) advertisements.
// Advertisements are addressed by their unit id; outcomes arrive as events on later frames.
class AdMediation : public Object {
public:
    virtual void SetSdkKey(std::string_view key) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    // Raises `initialized` once the service is ready.
    virtual void Initialize() = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    // The mediation test screen.
    virtual void ShowMediationDebugger() = 0;
    // Screen pixels per layout unit of the view positions.
    virtual float ScreenDensity() = 0;

    virtual void LoadInterstitial(std::string_view adUnitId) = 0;
    virtual bool IsInterstitialReady(std::string_view adUnitId) = 0;
    virtual void ShowInterstitial(std::string_view adUnitId, std::string_view placement) = 0;

    virtual void LoadRewardedAd(std::string_view adUnitId) = 0;
    virtual bool IsRewardedAdReady(std::string_view adUnitId) = 0;
    virtual void ShowRewardedAd(std::string_view adUnitId, std::string_view placement) = 0;

    virtual void LoadAppOpenAd(std::string_view adUnitId) = 0;
    virtual bool IsAppOpenAdReady(std::string_view adUnitId) = 0;
    virtual void ShowAppOpenAd(std::string_view adUnitId, std::string_view placement) = 0;

    // A banner loads (and refreshes) by itself once created.
    virtual void CreateBanner(std::string_view adUnitId, AdViewPosition position) = 0;
    virtual void SetBannerBackgroundColor(std::string_view adUnitId, Color color) = 0;
    virtual void ShowBanner(std::string_view adUnitId) = 0;
    virtual void HideBanner(std::string_view adUnitId) = 0;

    // A 300 x 250 medium rectangle whose top-left corner is at (x, y) layout units.
    virtual void CreateMRec(std::string_view adUnitId, float x, float y) = 0;
    virtual void LoadMRec(std::string_view adUnitId) = 0;
    virtual void ShowMRec(std::string_view adUnitId) = 0;
    virtual void HideMRec(std::string_view adUnitId) = 0;
    virtual void StopMRecAutoRefresh(std::string_view adUnitId) = 0;

    Hook<> initialized;
    FullScreenAdEvents interstitialEvents;
    RewardedAdEvents rewardedEvents;
    FullScreenAdEvents appOpenEvents;
    ViewAdEvents bannerEvents;
    ViewAdEvents mrecEvents;
};

}  // namespace engine
