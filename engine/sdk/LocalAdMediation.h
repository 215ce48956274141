#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/sdk/AdMediation.h"
#include "engine/sdk/CallLog.h"
#include "engine/sdk/Latency.h"

namespace engine {

// Advertisement mediation on the device alone. It behaves like a network from the game's
// side: loads complete after a short unscaled time, a shown full-screen advertisement stays
// on screen for a few unscaled seconds and then pays its reward (rewarded) and hides, views
// refresh by themselves. While the phone is offline every load and show fails with a network
// error. Every outcome is scripted per format through `settings`; the
// interactive front-end sets `manualClose` and ends each advertisement with Finish or Close.
class LocalAdMediation final : public AdMediation {
public:
    struct LoadScript {
        Latency loadLatency = Latency::Seconds(0.5);
        bool fill = true;       // false: every load fails with no fill
        int failNextLoads = 0;  // this many loads fail first, each with `loadErrorCode`
        int loadErrorCode = AdError::kNoFill;
        double revenue = 0.0125;  // US dollars per impression
        std::string networkName = "LocalNetwork";
    };
    struct FullScreenScript : LoadScript {
        bool failDisplay = false;        // shows fail to display
        bool closeBeforeReward = false;  // the player closes it before the end
        double showSeconds = 3.0;        // unscaled time on screen
        AdReward reward{"reward", 1};    // rewarded advertisements only
    };
    struct ViewScript : LoadScript {
        double refreshSeconds = 30;  // unscaled, while auto-refresh is on
    };
    struct Settings {
        Latency initLatency = Latency::Frames(10);
        // A full-screen advertisement stays on screen until Finish or Close.
        bool manualClose = false;
        float screenDensity = 0;  // 0: the device's dpi / 160
        FullScreenScript interstitial;
        FullScreenScript rewarded;
        FullScreenScript appOpen;
        ViewScript banner;
        ViewScript mrec;
    };

    // The full-screen advertisement on screen.
    struct ShownAd {
        AdFormat format;
        std::string adUnitId;
        std::string placement;
    };

    explicit LocalAdMediation(CallLog& log);

    Settings settings;

    void SetSdkKey(std::string_view key) override;
    void SetUserId(std::string_view userId) override;
    void Initialize() override;
    void SetHasUserConsent(bool consent) override;
    void SetDoNotSell(bool doNotSell) override;
    void SetMuted(bool muted) override;
    void SetVerboseLogging(bool verbose) override;
    void ShowMediationDebugger() override;
    float ScreenDensity() override;

    void LoadInterstitial(std::string_view adUnitId) override;
    bool IsInterstitialReady(std::string_view adUnitId) override;
    void ShowInterstitial(std::string_view adUnitId, std::string_view placement) override;
    void LoadRewardedAd(std::string_view adUnitId) override;
    bool IsRewardedAdReady(std::string_view adUnitId) override;
    void ShowRewardedAd(std::string_view adUnitId, std::string_view placement) override;
    void LoadAppOpenAd(std::string_view adUnitId) override;
    bool IsAppOpenAdReady(std::string_view adUnitId) override;
    void ShowAppOpenAd(std::string_view adUnitId, std::string_view placement) override;

    void CreateBanner(std::string_view adUnitId, AdViewPosition position) override;
    void SetBannerBackgroundColor(std::string_view adUnitId, Color color) override;
    void ShowBanner(std::string_view adUnitId) override;
    void HideBanner(std::string_view adUnitId) override;
    void CreateMRec(std::string_view adUnitId, float x, float y) override;
    void LoadMRec(std::string_view adUnitId) override;
    void ShowMRec(std::string_view adUnitId) override;
    void HideMRec(std::string_view adUnitId) override;
    void StopMRecAutoRefresh(std::string_view adUnitId) override;

    bool IsInitialized() const { return initialized_; }
    bool IsMuted() const { return muted_; }
    bool HasUserConsent() const { return consent_; }
    bool IsDoNotSell() const { return doNotSell_; }
    const std::string& UserId() const { return userId_; }

    bool IsShowingFullScreenAd() const { return screen_.has_value(); }
    std::optional<ShownAd> ShowingAd() const;
    // The player watched the advertisement to its end: the reward (rewarded), then hidden.
    void Finish();
    // The player closed it early: hidden, no reward.
    void Close();
    // The player taps the full-screen advertisement on screen.
    void ClickShowingAd();
    // The player taps a shown view: clicked, expanded and collapsed.
    void ClickView(AdFormat format, std::string_view adUnitId);
    bool IsViewShown(AdFormat format, std::string_view adUnitId) const;

private:
    enum class SlotState { Idle, Loading, Ready };

    struct FullScreenFormat {
        AdFormat format;
        std::string kind;
        FullScreenScript& script;
        FullScreenAdEvents& events;
        RewardedAdEvents* rewardedEvents;
        std::map<std::string, SlotState, std::less<>> slots;
    };
    struct View {
        bool visible = false;
        bool loading = false;
        bool loaded = false;
        bool autoRefresh = true;
        int refreshRound = 0;  // only the newest refresh timer acts
    };
    struct ViewFormat {
        AdFormat format;
        std::string kind;
        ViewScript& script;
        ViewAdEvents& events;
        std::map<std::string, View, std::less<>> views;
    };
    struct Screen {
        FullScreenFormat* format;
        std::string adUnitId;
        AdInfo info;
        int id;
    };

    std::optional<AdError> NextLoadError(LoadScript& script);
    AdInfo Info(AdFormat format, const LoadScript& script, std::string_view adUnitId,
                std::string_view placement) const;

    void Load(FullScreenFormat& format, std::string_view adUnitId);
    bool IsReady(FullScreenFormat& format, std::string_view adUnitId);
    void Show(FullScreenFormat& format, std::string_view adUnitId, std::string_view placement);
    void EndScreen(bool watched);

    View* FindView(ViewFormat& format, std::string_view adUnitId, std::string_view action);
    void CreateView(ViewFormat& format, std::string_view adUnitId);
    void LoadView(ViewFormat& format, const std::string& adUnitId);
    void SetViewShown(ViewFormat& format, std::string_view adUnitId, bool shown);
    ViewFormat* Views(AdFormat format);  // null for full-screen formats

    CallLog& log_;
    FullScreenFormat interstitial_;
    FullScreenFormat rewarded_;
    FullScreenFormat appOpen_;
    ViewFormat banner_;
    ViewFormat mrec_;
    std::optional<Screen> screen_;
    int lastScreenId_ = 0;
    bool hasKey_ = false;
    bool initRequested_ = false;
    bool initialized_ = false;
    bool muted_ = false;
    bool consent_ = false;
    bool doNotSell_ = false;
    std::string userId_;
};

}  // namespace engine
