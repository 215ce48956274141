#pragma once

#include <functional>
#include <string>

#include "economy/AdSettings.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

// The one gateway to the advertisement mediation SDK: starts it, keeps one interstitial and one
// rewarded advertisement loaded, applies the interstitial policy, pauses and mutes the game
// while a full-screen advertisement is up and reports what happened. Reached through
// MAXSDK::AD(), which makes a persistent "MAX SDK" object carrying the wrapper when none exists.
class MAXSDK : public engine::Component {
public:
    // Back to the state of a fresh start; every new engine runs it (see engine::Statics).
    static void ResetStatics();

    static MAXSDK& AD();

    // The build's key and unit ids, for the wrapper made from now on (and the live one).
    // Malformed values are logged by setting name; the key itself never is.
    static void Configure(const AdSettings& settings);

    // The in-app purchase service's initialised test, installed by the purchase controller.
    // Unset, the store counts as not initialised, so the banner watch keeps the banner up.
    static inline std::function<bool()> isStoreInitialized;

    bool MaxDebug = true;
    bool isAppOpen = false;
    float Inter_AD_Interval = 90;
    int Inter_AD_Level = 3;
    // Unscaled seconds since the last interstitial closed or the last reward was paid.
    float _CD = 0;
    std::function<void(bool)> InterstitialCallbackFunction;
    std::string interAdName;
    int retryAttempt_nterstitial = 0;
    std::function<void()> RewardedCallbackFunction;
    std::string adName;
    int retryAttempt_Rewarded = 0;
    bool isShowMRec = false;
    bool isShowingBanner = false;
    // No banner watch is running.
    bool isWaitBanner = true;
    // Scaled seconds since the last app-open attempt.
    float _OpenADCountDown = 120;

    // Lifetime counts of show requests that found an advertisement ready ("IAD_COUNT",
    // "RV_COUNT" in the preference store).
    static int IADCount();
    static void SetIADCount(int value);
    static int RVCount();
    static void SetRVCount(int value);

    // Starts the SDK and sets up the formats; runs the callback once the SDK is initialised.
    void Init_AppLovin_SDK(std::function<void()> OnMaxSDKInitDone);

    // Answers exactly once: true when no advertisement is due (no-ads owned, advertisements
    // off) or one starts displaying; false when the policy refuses, none is ready or display
    // fails. `isCD` applies the switch, level and interval policy.
    void ShowInterstitial(const std::string& adName, std::function<void(bool)> callbackFunction,
                          bool isCD);
    // The callback is the reward: it runs at most once, when the SDK reports the reward, or at
    // once while advertisements are off. It never runs when the advertisement is not ready,
    // fails or is closed early.
    void ShowRewardedAd(const std::string& adName, std::function<void()> callbackFunction);

    void ShowBanner();
    void HideBanner();
    void ShowMRec();
    void HideMRec();
    // Applies GameData.isNoADS to the banner and the medium rectangle (developer panel).
    void Set_NO_ADS();
    // Reloads both full-screen advertisements, so a changed sound setting reaches them.
    void LoadAD();
    void LoadInterstitial();
    void LoadRewardedAd();
    // `value` true switches advertisements on (see ADTool).
    void CloseAndOpenAllAD(bool value, int interLEVEL, int interCD, bool isAppOpen);
    void ShowOpenAD();

protected:
    void Awake() override;
    void Update() override;

private:
    void ApplySettings(const AdSettings& settings);
    void SetUpFormats();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();
    void InitializeMRecAds();

    void OnInterstitialLoadFailed();
    void OnInterstitialDisplayed();
    void OnInterstitialDisplayFailed();
    void OnInterstitialHidden();
    void OnRewardedLoadFailed();
    void OnRewardedDisplayed();
    void OnRewardedDisplayFailed();
    void OnRewardedHidden();
    void OnRewardReceived();

    // Ready in the SDK, and no full-screen advertisement of ours still on screen.
    bool IsInterstitialReady();
    bool IsRewardedAdReady();
    void ShowBannerView();
    bool BannerCreated(const char* action) const;
    engine::Routine WaitBanner();
    engine::Routine RetryLoad(int attempts, void (MAXSDK::*load)());

    std::string MaxSdkKey;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string BannerAdUnitId;
    std::string AppOpenAdUnitId;
    std::string MrecAdUnitId;

    bool initRequested_ = false;
    bool formatsReady_ = false;
    bool fullScreenShowing_ = false;
};
