/*
 * Wraps the advertisement SDK for the whole game: start-up, loading, showing and the rules on when
 * to show. Settings from Configure must be in place before Init_AppLovin_SDK, whose initialised
 * event creates the views and loads the first full-screen advertisements. From then on the SDK's
 * events drive a cycle: load, show, then load again once the advertisement is hidden or fails.
 * fullScreenShowing_ keeps two full-screen advertisements from overlapping, and formatsReady_
 * guards the banner and the medium rectangle. The pause taken for an advertisement is released
 * when it is hidden or fails to display.
 */
#include "economy/MAXSDK.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

#include "economy/ADTool.h"
#include "engine/core/Debug.h"
#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sdk/Sdks.h"
#include "services/GuidTool.h"
#include "shell/base/ProgressionTags.h"
#include "shell/base/pause/PauseGameTool.h"
#include "shell/base/save/DataManager.h"

namespace {

using engine::AdAction;
using engine::AdEventType;

// The one wrapper, and the build's settings for it.
engine::Handle<MAXSDK> instance;
// Kept apart from the wrapper, so that settings given before it exists are applied later, in
// Awake.
std::optional<AdSettings> configured;

constexpr const char* kNetwork = "applovin";
constexpr int kMaxRetryExponent = 6;
constexpr double kBannerCheckSeconds = 10;
constexpr int kBannerChecks = 6;
constexpr float kAppOpenInterval = 120;

void SendAdEvent(AdAction action, AdEventType type, const std::string& placement) {
    engine::Sdks::Analytics().AdEvent(action, type, kNetwork, placement);
}

// "IDA_005", "RV_012".
std::string CountEvent(const char* prefix, int count) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%03d", prefix, count);
    return text;
}

std::string Number(double value) {
    char text[32];
    // Seven significant digits hide float noise: 2.6f, widened to double, prints as "2.6".
    std::snprintf(text, sizeof text, "%.7g", value);
    return text;
}

// There is no null test here, so the save must be loaded before an advertisement is loaded or
// shown.
const GameData& Game() {
    return *DataManager::_gameData;
}

}  // namespace

void MAXSDK::ResetStatics() {
    instance = nullptr;
    configured.reset();
    isStoreInitialized = nullptr;
}

MAXSDK& MAXSDK::AD() {
    // The wrapper is created on first use, so callers get a reference and need no null test.
    if (MAXSDK* existing = instance.Get()) return *existing;
    auto* object = engine::GameObject::Create("MAX SDK");
    auto* wrapper = object->AddComponent<MAXSDK>();
    // Set now: inside a scene build Awake runs only when the build ends.
    instance = wrapper;
    return *wrapper;
}

void MAXSDK::Configure(const AdSettings& settings) {
    // Problems are only logged; the settings are applied all the same.
    for (const std::string& problem : settings.Problems()) {
        engine::Debug::LogWarning("Advertisement settings: " + problem);
    }
    configured = settings;
    if (MAXSDK* live = instance.Get()) live->ApplySettings(settings);
}

void MAXSDK::ApplySettings(const AdSettings& settings) {
    MaxSdkKey = settings.sdkKey;
    InterstitialAdUnitId = settings.interstitialAdUnitId;
    RewardedAdUnitId = settings.rewardedAdUnitId;
    BannerAdUnitId = settings.bannerAdUnitId;
    AppOpenAdUnitId = settings.appOpenAdUnitId;
    MrecAdUnitId = settings.mrecAdUnitId;
    MaxDebug = settings.maxDebug;
}

void MAXSDK::Awake() {
    // A second wrapper, for example one placed in a scene loaded later, destroys its own object
    // and leaves the first in charge. One made by AD() finds itself in instance and carries on.
    if (instance && instance.Get() != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
    if (configured) ApplySettings(*configured);
}

void MAXSDK::Update() {
    // The interstitial cooldown runs on unscaled time, so it also advances while the time scale is
    // zero; the app-open counter below follows scaled time.
    _CD += static_cast<float>(engine::Time::unscaledDeltaTime());
    _OpenADCountDown += static_cast<float>(engine::Time::deltaTime());
}

int MAXSDK::IADCount() {
    // Both show counters live in the preferences and so go on across launches, starting at 0.
    return engine::PlayerPrefs::GetInt("IAD_COUNT", 0);
}
void MAXSDK::SetIADCount(int value) {
    engine::PlayerPrefs::SetInt("IAD_COUNT", value);
}
int MAXSDK::RVCount() {
    return engine::PlayerPrefs::GetInt("RV_COUNT", 0);
}
void MAXSDK::SetRVCount(int value) {
    engine::PlayerPrefs::SetInt("RV_COUNT", value);
}

// Start-up.

void MAXSDK::Init_AppLovin_SDK(std::function<void()> OnMaxSDKInitDone) {
    // Only the first call has an effect. A later one gets a warning, and its callback is dropped.
    if (initRequested_) {
        engine::Debug::LogWarning(
            "The advertisement SDK was started already; ignoring the request");
        return;
    }
    initRequested_ = true;
    engine::AdMediation& ads = engine::Sdks::Ads();
    // Subscribed before Initialize, so the event cannot be missed. The formats are set up before
    // the caller's callback runs, so that callback may already show a banner.
    ads.initialized.Add(this, [this, done = std::move(OnMaxSDKInitDone)] {
        SetUpFormats();
        if (done) done();
        if (MaxDebug) {
            engine::Sdks::Ads().ShowMediationDebugger();
            engine::Sdks::Ads().SetVerboseLogging(true);
        }
    });
    // The key is read now, so settings changed after this point no longer affect the start.
    ads.SetSdkKey(MaxSdkKey);
    ads.SetUserId(GuidTool::GetGuid());
    ads.Initialize();
}

void MAXSDK::SetUpFormats() {
    // A repeated initialised event must not add the listeners twice or create the views again.
    if (formatsReady_) return;
    engine::AdMediation& ads = engine::Sdks::Ads();
    ads.SetHasUserConsent(true);
    ads.SetDoNotSell(false);
    engine::Debug::Log("MAX SDK Initialized");
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
    InitializeMRecAds();
    // Set last: from here on BannerCreated and the medium rectangle's methods let calls through.
    formatsReady_ = true;
}

// Connects the interstitial's cycle and starts it with a first load. A successful load resets the
// failure count, so the next series of retries starts with the short wait again.
void MAXSDK::InitializeInterstitialAds() {
    engine::FullScreenAdEvents& events = engine::Sdks::Ads().interstitialEvents;
    events.loaded.Add(
        this, [this](const std::string&, const engine::AdInfo&) { retryAttempt_nterstitial = 0; });
    events.loadFailed.Add(
        this, [this](const std::string&, const engine::AdError&) { OnInterstitialLoadFailed(); });
    events.hidden.Add(
        this, [this](const std::string&, const engine::AdInfo&) { OnInterstitialHidden(); });
    events.displayed.Add(
        this, [this](const std::string&, const engine::AdInfo&) { OnInterstitialDisplayed(); });
    events.displayFailed.Add(
        this, [this](const std::string&, const engine::AdError&, const engine::AdInfo&) {
            OnInterstitialDisplayFailed();
        });
    LoadInterstitial();
}

void MAXSDK::InitializeRewardedAds() {
    engine::RewardedAdEvents& events = engine::Sdks::Ads().rewardedEvents;
    events.loaded.Add(
        this, [this](const std::string&, const engine::AdInfo&) { retryAttempt_Rewarded = 0; });
    events.loadFailed.Add(
        this, [this](const std::string&, const engine::AdError&) { OnRewardedLoadFailed(); });
    events.hidden.Add(this,
                      [this](const std::string&, const engine::AdInfo&) { OnRewardedHidden(); });
    events.displayed.Add(
        this, [this](const std::string&, const engine::AdInfo&) { OnRewardedDisplayed(); });
    events.displayFailed.Add(this, [this](const std::string&, const engine::AdError&,
                                          const engine::AdInfo&) { OnRewardedDisplayFailed(); });
    // The reward has its own event, separate from closing, so a video that is closed without a
    // reward pays nothing.
    events.rewardReceived.Add(this, [this](const std::string&, const engine::AdReward&,
                                           const engine::AdInfo&) { OnRewardReceived(); });
    LoadRewardedAd();
}

void MAXSDK::InitializeBannerAds() {
    engine::AdMediation& ads = engine::Sdks::Ads();
    ads.CreateBanner(BannerAdUnitId, engine::AdViewPosition::BottomCenter);
    ads.SetBannerBackgroundColor(BannerAdUnitId, engine::Color::Black());
}

// Places the rectangle centred above the banner, in density-independent units. A 1080 by 1920
// screen with density 3 measures 360 by 640. The banner allowance is 360 / 320 * 50 = 56.25, cut
// to 56, plus 1, times 1.6, cut to 91. That gives x = 180 - 150 = 30 and y = 640 - 91 - 250 = 299,
// the rectangle itself being 300 by 250.
void MAXSDK::InitializeMRecAds() {
    engine::AdMediation& ads = engine::Sdks::Ads();
    const engine::Device& device = engine::Device::Current();
    const int screenWidth = device.screenWidth;
    const int screenHeight = device.screenHeight;
    const float density = ads.ScreenDensity();
    const float width = static_cast<float>(screenWidth) / density;
    const float height = static_cast<float>(screenHeight) / density;
    // Room for the banner below: its height for this width, with a margin.
    const int bannerAllowance =
        static_cast<int>(static_cast<float>(static_cast<int>(width / 320 * 50) + 1) * 1.6f);
    const float x = width * 0.5f - 150;
    const float y = height - static_cast<float>(bannerAllowance) - 250;

    ads.CreateMRec(MrecAdUnitId, x, y);
    engine::ViewAdEvents& events = ads.mrecEvents;
    events.loaded.Add(this, [](const std::string&, const engine::AdInfo&) {
        SendAdEvent(AdAction::Loaded, AdEventType::Banner, "ShowMRec");
    });
    events.loadFailed.Add(this, [](const std::string&, const engine::AdError&) {
        SendAdEvent(AdAction::FailedShow, AdEventType::Banner, "ShowMRec");
    });
    events.clicked.Add(this, [](const std::string&, const engine::AdInfo&) {
        SendAdEvent(AdAction::Clicked, AdEventType::Banner, "ShowMRec");
    });
    // With automatic refresh off, ShowMRec asks for a load itself each time.
    ads.StopMRecAutoRefresh(MrecAdUnitId);

    const std::string prefix = "Init MRec------------------ ";
    engine::Debug::Log(prefix + std::to_string(screenWidth) + " " + std::to_string(screenHeight));
    engine::Debug::Log(prefix + Number(density));
    engine::Debug::Log(prefix + Number(width) + " " + Number(height));
    engine::Debug::Log(prefix + std::to_string(bannerAllowance));
    engine::Debug::Log(prefix + Number(x) + " " + Number(y));
}

// Loading.

void MAXSDK::LoadInterstitial() {
    engine::AdMediation& ads = engine::Sdks::Ads();
    // The mute state is taken from the saved sound switch at the time of the load, here and for
    // the rewarded video.
    ads.SetMuted(!Game().isVolume);
    ads.LoadInterstitial(InterstitialAdUnitId);
}

void MAXSDK::LoadRewardedAd() {
    engine::AdMediation& ads = engine::Sdks::Ads();
    ads.SetMuted(!Game().isVolume);
    ads.LoadRewardedAd(RewardedAdUnitId);
}

void MAXSDK::LoadAD() {
    LoadInterstitial();
    LoadRewardedAd();
}

// The network's retry runs on real time, so a paused game still gets its next advertisement.
engine::Routine MAXSDK::RetryLoad(int attempts, void (MAXSDK::*load)()) {
    // The wait doubles with each failure in a row: 2 seconds after the first, 4 after the second,
    // 8 after the third. From the sixth on it stays at 64.
    const int exponent = std::min(kMaxRetryExponent, attempts);
    co_await engine::Wait::SecondsRealtime(static_cast<double>(1 << exponent));
    (this->*load)();
}

bool MAXSDK::IsInterstitialReady() {
    // While a full-screen advertisement is up, neither kind counts as ready, even if one is
    // loaded.
    return !fullScreenShowing_ && engine::Sdks::Ads().IsInterstitialReady(InterstitialAdUnitId);
}

bool MAXSDK::IsRewardedAdReady() {
    return !fullScreenShowing_ && engine::Sdks::Ads().IsRewardedAdReady(RewardedAdUnitId);
}

// Interstitial.

void MAXSDK::ShowInterstitial(const std::string& adName, std::function<void(bool)> callbackFunction,
                              bool isCD) {
    // Holds the callback by reference, so it may be used only until the callback is moved into the
    // field below.
    auto answer = [&callbackFunction](bool shown) {
        if (callbackFunction) callbackFunction(shown);
    };
    // Owners of the no-advertisement pack get true at once, so the caller goes on as if the
    // advertisement had been shown.
    if (Game().isNoADS) return answer(true);
    if (isCD) {
        // Despite the name, true means that advertisements run; false skips them here and answers
        // true. With isCD false, this switch, the cooldown and the level are all ignored.
        if (!ADTool::IsCloseAllAD()) return answer(true);
        // With the policy of level 5 and interval 0, level 4 gets false and level 5 passes
        // whatever the cooldown.
        if (_CD < Inter_AD_Interval || Game().level < Inter_AD_Level) return answer(false);
    }
    // Stored before the show, because the display events report it as their placement.
    interAdName = adName;
    SendAdEvent(AdAction::Clicked, AdEventType::Interstitial, adName);
    if (!IsInterstitialReady()) {
        interAdName.clear();
        answer(false);
        engine::Debug::LogError("插屏广告还没准备好");
        return;
    }
    // Pause, flag and callback are set before the SDK is called, so they are in place for any
    // event it raises. From here the answer comes from the displayed or display-failed event.
    PauseGameTool::Pause(PauseCaller::AD);
    fullScreenShowing_ = true;
    InterstitialCallbackFunction = std::move(callbackFunction);
    engine::Sdks::Ads().ShowInterstitial(InterstitialAdUnitId, "");
    const int count = IADCount() + 1;
    SetIADCount(count);
    // Tracks every fifth show up to the fiftieth: IDA_005, IDA_010 and so on to IDA_050, ten
    // events in all.
    if (count % 5 == 0 && count <= 50) {
        engine::Sdks::Attribution().TrackEvent(CountEvent("IDA_", count));
    }
}

void MAXSDK::OnInterstitialLoadFailed() {
    ++retryAttempt_nterstitial;
    StartCoroutine(RetryLoad(retryAttempt_nterstitial, &MAXSDK::LoadInterstitial));
}

// The caller hears true as soon as the advertisement appears, not when it closes; the game stays
// paused until OnInterstitialHidden.
void MAXSDK::OnInterstitialDisplayed() {
    engine::Debug::Log("On Interstitial Displayed Event");
    // Taken out first: the callback may already ask for the next advertisement.
    if (auto callback = std::exchange(InterstitialCallbackFunction, nullptr)) callback(true);
    engine::Debug::Log("<color=green> AD:Inter展示成功</color>");
    SendAdEvent(AdAction::Show, AdEventType::Interstitial, interAdName);
}

void MAXSDK::OnInterstitialDisplayFailed() {
    // Cleared before the callback runs, since IsInterstitialReady refuses while the flag is set
    // and the callback may ask again.
    fullScreenShowing_ = false;
    LoadInterstitial();
    PauseGameTool::Resume(PauseCaller::AD);
    if (auto callback = std::exchange(InterstitialCallbackFunction, nullptr)) callback(false);
    engine::Debug::Log("<color=red> AD:Inter展示失败</color>");
    SendAdEvent(AdAction::FailedShow, AdEventType::Interstitial, interAdName);
}

void MAXSDK::OnInterstitialHidden() {
    fullScreenShowing_ = false;
    // The cooldown counts from the closing, so the time spent watching is not part of it.
    _CD = 0;
    PauseGameTool::Resume(PauseCaller::AD);
    engine::Debug::Log("<color=blue> AD:Inter广告关闭</color>");
    LoadInterstitial();
}

// Rewarded.

void MAXSDK::ShowRewardedAd(const std::string& adName, std::function<void()> callbackFunction) {
    // With advertisements switched off the reward is given straight away, without a video. The
    // no-advertisement pack plays no part here: its owners still watch for rewards.
    if (!ADTool::IsCloseAllAD()) {
        if (callbackFunction) callbackFunction();
        return;
    }
    SendAdEvent(AdAction::Clicked, AdEventType::RewardedVideo, adName);
    // The callback is not called when no video is ready, so the caller gets no reward and no
    // answer.
    if (!IsRewardedAdReady()) {
        SendAdEvent(AdAction::FailedShow, AdEventType::RewardedVideo, adName);
        this->adName.clear();
        engine::Debug::LogError("RV广告还没准备好");
        return;
    }
    PauseGameTool::Pause(PauseCaller::AD);
    fullScreenShowing_ = true;
    RewardedCallbackFunction = std::move(callbackFunction);
    engine::Sdks::Ads().ShowRewardedAd(RewardedAdUnitId, "");
    this->adName = adName;
    if (adName == "Dialogue AD Button") {
        engine::Sdks::Analytics().DesignEvent("Dialogue AD Button" + ProgressionTags::LevelTag());
    }
    const int count = RVCount() + 1;
    SetRVCount(count);
    // Tracks every second show up to the thirtieth, from RV_002 to RV_030: fifteen events.
    if (count % 2 == 0 && count <= 30) {
        engine::Sdks::Attribution().TrackEvent(CountEvent("RV_", count));
    }
}

void MAXSDK::OnRewardedLoadFailed() {
    ++retryAttempt_Rewarded;
    StartCoroutine(RetryLoad(retryAttempt_Rewarded, &MAXSDK::LoadRewardedAd));
}

void MAXSDK::OnRewardedDisplayed() {
    engine::Debug::Log("<color=green> AD:RV展示成功</color>");
    SendAdEvent(AdAction::Show, AdEventType::RewardedVideo, adName);
}

void MAXSDK::OnRewardedDisplayFailed() {
    fullScreenShowing_ = false;
    LoadRewardedAd();
    PauseGameTool::Resume(PauseCaller::AD);
    // Dropped without a call: a video that was not shown earns no reward.
    RewardedCallbackFunction = nullptr;
    SendAdEvent(AdAction::FailedShow, AdEventType::RewardedVideo, adName);
    engine::Debug::Log("<color=red> AD:RV展示失败</color>");
}

void MAXSDK::OnRewardedHidden() {
    // The callback is left alone here, as the reward event is what uses it up; the next show
    // replaces one that was not used.
    fullScreenShowing_ = false;
    PauseGameTool::Resume(PauseCaller::AD);
    engine::Debug::Log("<color=blue> AD:RV广告关闭</color>");
    LoadRewardedAd();
}

void MAXSDK::OnRewardReceived() {
    // Taken out first, so a reward pays once even when the callback asks for the next one.
    if (auto callback = std::exchange(RewardedCallbackFunction, nullptr)) callback();
    // A rewarded video also restarts the interstitial cooldown, so an interstitial does not follow
    // it before the interval has passed.
    _CD = 0;
    engine::Debug::Log("<color=green> AD:获得RV奖励</color>");
    SendAdEvent(AdAction::RewardReceived, AdEventType::RewardedVideo, adName);
}

// Banner.

bool MAXSDK::BannerCreated(const char* action) const {
    // Guards the calls that need the banner view, which exists only after SetUpFormats; the action
    // word completes the warning.
    if (formatsReady_) return true;
    engine::Debug::LogWarning(std::string("The banner cannot ") + action +
                              ": the advertisement SDK is not initialised yet");
    return false;
}

void MAXSDK::ShowBannerView() {
    if (!BannerCreated("show")) return;
    engine::Sdks::Ads().ShowBanner(BannerAdUnitId);
    SendAdEvent(AdAction::Show, AdEventType::Banner, "ShowBanner");
    isShowingBanner = true;
}

void MAXSDK::ShowBanner() {
    // False while a watch is running, so repeated calls do not start a second one.
    if (!isWaitBanner) return;
    if (!isShowingBanner) ShowBannerView();
    StartCoroutine(WaitBanner());
}

// Keeps the banner up for a minute (a watch check shows it again after a hide) and takes it
// down once the no-advertisement pack is confirmed by the store.
engine::Routine MAXSDK::WaitBanner() {
    isWaitBanner = false;
    for (int check = 0; check < kBannerChecks; ++check) {
        // The saved switch alone is not enough: the store must be initialised as well. The
        // function is empty until a purchase controller has woken, so it is tested before the
        // call.
        if (Game().isNoADS && isStoreInitialized && isStoreInitialized()) {
            HideBanner();
            isWaitBanner = true;
            co_return;
        }
        if (!isShowingBanner) ShowBannerView();
        // Six checks, each followed by 10 real seconds, make up the minute, paused or not. The
        // loop's end leaves the banner as it is and only allows a new watch.
        co_await engine::Wait::SecondsRealtime(kBannerCheckSeconds);
    }
    isWaitBanner = true;
}

void MAXSDK::HideBanner() {
    if (BannerCreated("hide")) engine::Sdks::Ads().HideBanner(BannerAdUnitId);
    // Cleared even when the view does not exist yet, so a running watch tries to show the banner
    // at its next check.
    isShowingBanner = false;
}

// Medium rectangle.

void MAXSDK::ShowMRec() {
    if (Game().isNoADS) return;
    // Records the request even before the SDK is ready. The shop reads this flag to decide whether
    // to hide the rectangle and bring it back later.
    isShowMRec = true;
    if (!formatsReady_) {
        engine::Debug::LogWarning(
            "The medium rectangle cannot show: the advertisement SDK is not initialised yet");
        return;
    }
    engine::AdMediation& ads = engine::Sdks::Ads();
    ads.LoadMRec(MrecAdUnitId);
    ads.ShowMRec(MrecAdUnitId);
    engine::Debug::Log("ShowMRec");
    SendAdEvent(AdAction::Show, AdEventType::Banner, "ShowMRec");
}

void MAXSDK::HideMRec() {
    // The flag is cleared first and in any case; a caller that wants to restore the rectangle must
    // remember its state beforehand, as the shop does.
    isShowMRec = false;
    if (formatsReady_) engine::Sdks::Ads().HideMRec(MrecAdUnitId);
    engine::Debug::Log("HideMRec");
}

void MAXSDK::Set_NO_ADS() {
    // Both views are created in SetUpFormats, so before that the call only logs a warning.
    if (!BannerCreated("follow the no-ads switch")) return;
    engine::AdMediation& ads = engine::Sdks::Ads();
    if (Game().isNoADS) {
        ads.HideBanner(BannerAdUnitId);
        ads.HideMRec(MrecAdUnitId);
    } else {
        ads.ShowBanner(BannerAdUnitId);
        ads.ShowMRec(MrecAdUnitId);
    }
}

// Policy and app-open.

void MAXSDK::CloseAndOpenAllAD(bool value, int interLEVEL, int interCD, bool isAppOpen) {
    // Passing true lets advertisements run, as the show methods skip theirs when the switch is
    // false. The other values take effect at the next show request.
    ADTool::SetIsCloseAllAD(value);
    Inter_AD_Level = interLEVEL;
    Inter_AD_Interval = static_cast<float>(interCD);
    this->isAppOpen = isAppOpen;
}

void MAXSDK::ShowOpenAD() {
    // The first chance of an install never shows one.
    if (engine::PlayerPrefs::GetInt("Initial Open", 0) == 0) {
        engine::PlayerPrefs::SetInt("Initial Open", 1);
        return;
    }
    // The counter runs upwards: at least 120 scaled seconds must have built up, and the policy
    // must allow app-open advertisements.
    if (!isAppOpen || _OpenADCountDown < kAppOpenInterval) return;
    // Reset before the readiness test, so a try that only starts a load also waits out the full
    // 120 seconds before the next one.
    _OpenADCountDown = 0;
    engine::AdMediation& ads = engine::Sdks::Ads();
    if (!ads.IsAppOpenAdReady(AppOpenAdUnitId)) {
        ads.LoadAppOpenAd(AppOpenAdUnitId);
        return;
    }
    ads.ShowAppOpenAd(AppOpenAdUnitId, "");
    SendAdEvent(AdAction::Show, AdEventType::Undefined, "ShowOpenAD");
}
