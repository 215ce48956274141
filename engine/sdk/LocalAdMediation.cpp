/*
 * Answers the advertisement calls from scripted settings: each call is recorded at once, and its
 * outcome is raised later through ReplyScheduler. Full-screen formats share Load, IsReady and
 * Show, which move a unit's slot from Idle to Loading to Ready and back to Idle once shown; a
 * single screen_ is shared by them, so one advertisement shows at a time. Banners and medium
 * rectangles share CreateView, LoadView and SetViewShown, and must be created before other calls
 * work on them. Loads succeed only after Initialize has been answered.
 */
#include "engine/sdk/LocalAdMediation.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/sdk/ReplyScheduler.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Layout units are 160 dpi pixels.
constexpr float kDensityBaseDpi = 160;

// Gives the text under which CreateBanner records the position; a value outside the enum becomes
// "unknown".
std::string_view PositionName(AdViewPosition position) {
    switch (position) {
        case AdViewPosition::TopLeft:
            return "top_left";
        case AdViewPosition::TopCenter:
            return "top_center";
        case AdViewPosition::TopRight:
            return "top_right";
        case AdViewPosition::Centered:
            return "centered";
        case AdViewPosition::CenterLeft:
            return "center_left";
        case AdViewPosition::CenterRight:
            return "center_right";
        case AdViewPosition::BottomLeft:
            return "bottom_left";
        case AdViewPosition::BottomCenter:
            return "bottom_center";
        case AdViewPosition::BottomRight:
            return "bottom_right";
    }
    return "unknown";
}

}  // namespace

// Ties each format to its record prefix, script and events; "ads.rewarded" plus ".load" gives the
// kind "ads.rewarded.load". The rewarded format passes its events twice, once for the events
// shared by full-screen formats and once as the pointer that reaches rewardReceived. The null
// pointer of the other two tells EndScreen that there is no reward to raise.
LocalAdMediation::LocalAdMediation(CallLog& log)
    : log_(log),
      interstitial_{AdFormat::Interstitial,
                    "ads.interstitial",
                    settings.interstitial,
                    interstitialEvents,
                    nullptr,
                    {}},
      rewarded_{AdFormat::Rewarded, "ads.rewarded",  settings.rewarded,
                rewardedEvents,     &rewardedEvents, {}},
      appOpen_{AdFormat::AppOpen, "ads.app_open", settings.appOpen, appOpenEvents, nullptr, {}},
      banner_{AdFormat::Banner, "ads.banner", settings.banner, bannerEvents, {}},
      mrec_{AdFormat::MRec, "ads.mrec", settings.mrec, mrecEvents, {}} {}

void LocalAdMediation::SetSdkKey(std::string_view key) {
    log_.Record("ads.sdk_key", Json{{"key", MaskSecret(key)}});
    // An empty key counts as none, which Initialize reports as an error.
    hasKey_ = !key.empty();
}

void LocalAdMediation::SetUserId(std::string_view userId) {
    log_.Record("ads.user_id", Json{{"id", userId}});
    userId_ = userId;
}

void LocalAdMediation::Initialize() {
    log_.Record("ads.initialize");
    if (initRequested_) {
        Debug::LogWarning("The advertisement SDK was asked to initialise again; it ignores it");
        return;
    }
    // Set at the request rather than at the answer, so a second call is ignored even while the
    // first is still waiting.
    initRequested_ = true;
    // A missing key is only logged; the initialisation still goes ahead.
    if (!hasKey_) Debug::LogError("The advertisement SDK was initialised without an SDK key");
    ReplyScheduler::Send(*this, settings.initLatency, [this] {
        // The flag is set before the event, so a handler of `initialized` already finds the
        // service ready.
        initialized_ = true;
        initialized.Raise();
    });
}

void LocalAdMediation::SetHasUserConsent(bool consent) {
    log_.Record("ads.consent", Json{{"consent", consent}});
    consent_ = consent;
}

void LocalAdMediation::SetDoNotSell(bool doNotSell) {
    log_.Record("ads.do_not_sell", Json{{"doNotSell", doNotSell}});
    doNotSell_ = doNotSell;
}

void LocalAdMediation::SetMuted(bool muted) {
    log_.Record("ads.muted", Json{{"muted", muted}});
    muted_ = muted;
}

void LocalAdMediation::SetVerboseLogging(bool verbose) {
    log_.Record("ads.verbose_logging", Json{{"verbose", verbose}});
}

void LocalAdMediation::ShowMediationDebugger() {
    log_.Record("ads.debugger");
}

float LocalAdMediation::ScreenDensity() {
    // A positive setting wins over the device. Otherwise the density comes from the device's dpi,
    // so 320 dpi gives 2, and it is 1 when no engine is running.
    const float density = settings.screenDensity > 0 ? settings.screenDensity
                          : Engine::Running()        ? Device::Current().dpi / kDensityBaseDpi
                                                     : 1.0f;
    log_.RecordAnswer("ads.screen_density", Json::object(), Json{{"density", density}});
    return density;
}

// Decides the result of one load, with nullopt meaning success. The order matters: failNextLoads
// is counted down only when the service is initialised, online and has fill. With failNextLoads at
// 2, two such loads fail and the third succeeds, while an offline attempt in between uses up
// neither failure.
std::optional<AdError> LocalAdMediation::NextLoadError(LoadScript& script) {
    if (!initialized_) {
        return AdError{AdError::kNotInitialized, "The advertisement SDK is not initialised"};
    }
    if (!ReplyScheduler::Online()) return AdError{AdError::kNetworkError, "No network connection"};
    if (!script.fill) return AdError{AdError::kNoFill, "No fill"};
    if (script.failNextLoads > 0) {
        --script.failNextLoads;
        return AdError{script.loadErrorCode,
                       script.loadErrorCode == AdError::kNoFill ? "No fill" : "Load failed"};
    }
    return std::nullopt;
}

// Network name and revenue come from the script, so load, show and click events of a format report
// the same values while the script is unchanged. Load and view events pass an empty placement.
AdInfo LocalAdMediation::Info(AdFormat format, const LoadScript& script, std::string_view adUnitId,
                              std::string_view placement) const {
    return AdInfo{std::string(adUnitId), std::string(AdFormatName(format)), script.networkName,
                  std::string(placement), script.revenue};
}

// Full-screen advertisements.

void LocalAdMediation::Load(FullScreenFormat& format, std::string_view adUnitId) {
    log_.Record(format.kind + ".load", Json{{"adUnitId", adUnitId}});
    auto [slot, added] = format.slots.try_emplace(std::string(adUnitId), SlotState::Idle);
    // The call is recorded, but a repeated load starts no second request and raises no event of
    // its own.
    if (slot->second != SlotState::Idle) return;  // loading or loaded already
    slot->second = SlotState::Loading;
    // The lambda owns a copy of the id, because the caller's view may be gone by the time the
    // reply runs.
    ReplyScheduler::Send(*this, format.script.loadLatency, [this, &format, id = slot->first] {
        SlotState& state = format.slots[id];
        if (state != SlotState::Loading) return;
        // The outcome is decided when the reply runs, not at the request, so a connection lost in
        // between fails the load.
        if (auto error = NextLoadError(format.script)) {
            // The slot returns to Idle before the event, so a loadFailed handler can call Load
            // again at once and start a new request.
            state = SlotState::Idle;
            format.events.loadFailed.Raise(id, *error);
            return;
        }
        state = SlotState::Ready;
        format.events.loaded.Raise(id, Info(format.format, format.script, id, ""));
    });
}

// Looks the slot up without creating one, so asking about an unknown id leaves no trace in the
// slots. Being offline does not change the answer: a Ready slot stays ready, although Show would
// then report a network error.
bool LocalAdMediation::IsReady(FullScreenFormat& format, std::string_view adUnitId) {
    auto slot = format.slots.find(adUnitId);
    const bool ready =
        initialized_ && slot != format.slots.end() && slot->second == SlotState::Ready;
    log_.RecordAnswer(format.kind + ".is_ready", Json{{"adUnitId", adUnitId}},
                      Json{{"ready", ready}});
    return ready;
}

// Either puts the advertisement on screen or raises displayFailed one frame later. The checks run
// from the ones that leave the slot alone to the one that uses it up: when another advertisement
// is showing or the network is down, a Ready slot stays Ready for a later try.
void LocalAdMediation::Show(FullScreenFormat& format, std::string_view adUnitId,
                            std::string_view placement) {
    log_.Record(format.kind + ".show", Json{{"adUnitId", adUnitId}, {"placement", placement}});
    const std::string id(adUnitId);
    const AdInfo info = Info(format.format, format.script, id, placement);
    auto slot = format.slots.find(id);
    std::optional<AdError> error;
    if (screen_) {
        error = AdError{AdError::kAlreadyShowing, "Another advertisement is on screen"};
    } else if (!ReplyScheduler::Online()) {
        // A loaded advertisement is not used up by a show that cannot reach the network.
        error = AdError{AdError::kNetworkError, "No network connection"};
    } else if (!initialized_ || slot == format.slots.end() || slot->second != SlotState::Ready) {
        error = AdError{AdError::kNotReady, "No advertisement is ready"};
    } else {
        slot->second = SlotState::Idle;  // a shown advertisement is used up, even when it fails
        if (format.script.failDisplay) {
            error = AdError{AdError::kDisplayFailed, "The advertisement failed to display"};
        }
    }
    if (error) {
        ReplyScheduler::Send(*this, Latency::Frames(1), [&format, id, info, error = *error] {
            format.events.displayFailed.Raise(id, error, info);
        });
        return;
    }

    // A new number for each screen lets the closing timer below recognise the screen it was
    // started for.
    const int screenId = ++lastScreenId_;
    screen_ = Screen{&format, id, info, screenId};
    log_.Record(
        "ads.screen.open",
        Json{{"format", AdFormatName(format.format)}, {"adUnitId", id}, {"placement", placement}});
    // The impression is paid as the advertisement appears, after `displayed` and without waiting
    // for it to be watched or closed.
    ReplyScheduler::Send(*this, Latency::Frames(1), [&format, id, info] {
        format.events.displayed.Raise(id, info);
        format.events.revenuePaid.Raise(id, info);
    });
    // With manual closing no timer is started, and the advertisement stays until Finish or Close
    // ends it.
    if (settings.manualClose) return;
    ReplyScheduler::Send(*this, Latency::Seconds(format.script.showSeconds), [this, screenId] {
        // If screen 1 was closed by hand and screen 2 has opened since, the timer of screen 1
        // finds id 2 and leaves it alone.
        if (!screen_ || screen_->id != screenId) return;  // closed by hand already
        EndScreen(!screen_->format->script.closeBeforeReward);
    });
}

// Takes the advertisement off screen; `watched` decides whether a reward is due. A screen must be
// showing, since screen_ is read without a test here and the callers check it first.
void LocalAdMediation::EndScreen(bool watched) {
    // The copy keeps the format, id and info for the events after screen_ is cleared. From the
    // reset on, another Show is accepted, even though `hidden` is raised only a frame later.
    const Screen shown = *screen_;
    screen_.reset();
    log_.Record("ads.screen.close", Json{{"format", AdFormatName(shown.format->format)},
                                         {"adUnitId", shown.adUnitId},
                                         {"watched", watched}});
    ReplyScheduler::Send(*this, Latency::Frames(1), [shown, watched] {
        // The reward comes before `hidden`, so a game that resumes on `hidden` already knows
        // whether it was earned.
        if (watched && shown.format->rewardedEvents != nullptr) {
            shown.format->rewardedEvents->rewardReceived.Raise(
                shown.adUnitId, shown.format->script.reward, shown.info);
        }
        shown.format->events.hidden.Raise(shown.adUnitId, shown.info);
    });
}

// Gives a result from the moment Show accepts the advertisement, one frame before `displayed` is
// raised.
std::optional<LocalAdMediation::ShownAd> LocalAdMediation::ShowingAd() const {
    if (!screen_) return std::nullopt;
    return ShownAd{screen_->format->format, screen_->adUnitId, screen_->info.placement};
}

// Ends the screen as watched whatever closeBeforeReward says, so a rewarded advertisement pays its
// reward.
void LocalAdMediation::Finish() {
    if (screen_) EndScreen(true);
}

// Ends the screen as not watched: `hidden` is raised but no reward.
void LocalAdMediation::Close() {
    if (screen_) EndScreen(false);
}

void LocalAdMediation::ClickShowingAd() {
    if (!screen_) return;
    // The screen is copied into the reply, so the click is still raised with the right info if the
    // advertisement closes before the next frame.
    ReplyScheduler::Send(*this, Latency::Frames(1), [shown = *screen_] {
        shown.format->events.clicked.Raise(shown.adUnitId, shown.info);
    });
}

void LocalAdMediation::LoadInterstitial(std::string_view adUnitId) {
    Load(interstitial_, adUnitId);
}
bool LocalAdMediation::IsInterstitialReady(std::string_view adUnitId) {
    return IsReady(interstitial_, adUnitId);
}
void LocalAdMediation::ShowInterstitial(std::string_view adUnitId, std::string_view placement) {
    Show(interstitial_, adUnitId, placement);
}
void LocalAdMediation::LoadRewardedAd(std::string_view adUnitId) {
    Load(rewarded_, adUnitId);
}
bool LocalAdMediation::IsRewardedAdReady(std::string_view adUnitId) {
    return IsReady(rewarded_, adUnitId);
}
void LocalAdMediation::ShowRewardedAd(std::string_view adUnitId, std::string_view placement) {
    Show(rewarded_, adUnitId, placement);
}
void LocalAdMediation::LoadAppOpenAd(std::string_view adUnitId) {
    Load(appOpen_, adUnitId);
}
bool LocalAdMediation::IsAppOpenAdReady(std::string_view adUnitId) {
    return IsReady(appOpen_, adUnitId);
}
void LocalAdMediation::ShowAppOpenAd(std::string_view adUnitId, std::string_view placement) {
    Show(appOpen_, adUnitId, placement);
}

// Views: banners and medium rectangles.

LocalAdMediation::ViewFormat* LocalAdMediation::Views(AdFormat format) {
    if (format == AdFormat::Banner) return &banner_;
    if (format == AdFormat::MRec) return &mrec_;
    return nullptr;
}

// Finds a created view, or logs an error and returns null. `action` completes the message, as in
// "BANNER id cannot show: it was not created".
LocalAdMediation::View* LocalAdMediation::FindView(ViewFormat& format, std::string_view adUnitId,
                                                   std::string_view action) {
    auto it = format.views.find(adUnitId);
    if (it != format.views.end()) return &it->second;
    Debug::LogError(std::string(AdFormatName(format.format)) + " " + std::string(adUnitId) +
                    " cannot " + std::string(action) + ": it was not created");
    return nullptr;
}

void LocalAdMediation::CreateView(ViewFormat& format, std::string_view adUnitId) {
    auto [it, added] = format.views.try_emplace(std::string(adUnitId));
    // Creating a view twice only warns; the first view keeps its state and no further load is
    // started.
    if (!added) {
        Debug::LogWarning(std::string(AdFormatName(format.format)) + " " + std::string(adUnitId) +
                          " was created already");
        return;
    }
    LoadView(format, it->first);
}

// Requests an advertisement for a created view and, while auto-refresh is on, keeps the cycle
// going: each reply sets a timer that calls this method again.
void LocalAdMediation::LoadView(ViewFormat& format, const std::string& adUnitId) {
    View& view = format.views[adUnitId];
    // One request at a time: a refresh or LoadMRec that comes while one is waiting is dropped.
    if (view.loading) return;
    view.loading = true;
    ReplyScheduler::Send(*this, format.script.loadLatency, [this, &format, id = adUnitId] {
        View& loading = format.views[id];
        // Cleared before the events, so a handler that asks for another load is not turned away.
        loading.loading = false;
        const std::optional<AdError> error = NextLoadError(format.script);
        // A failed refresh does not undo an earlier success; the view keeps counting as loaded.
        loading.loaded = loading.loaded || !error;
        // Numbers the replies so that only the newest refresh timer counts. If reply 3 sets a
        // timer and LoadMRec brings reply 4 before it fires, the timer of round 3 does nothing and
        // that of round 4 carries on, so manual loads do not multiply the refreshes.
        const int round = ++loading.refreshRound;
        // The timer is set after a failure as well, so a view without fill tries again at the next
        // refresh.
        if (loading.autoRefresh) {
            ReplyScheduler::Send(
                *this, Latency::Seconds(format.script.refreshSeconds), [this, &format, id, round] {
                    View& refreshing = format.views[id];
                    if (refreshing.autoRefresh && refreshing.refreshRound == round) {
                        LoadView(format, id);
                    }
                });
        }
        if (error) {
            format.events.loadFailed.Raise(id, *error);
            return;
        }
        const AdInfo info = Info(format.format, format.script, id, "");
        // Read before `loaded` is raised. A handler may show the view, and SetViewShown then
        // schedules an impression itself; reading the flag afterwards would pay the same
        // impression twice.
        const bool visible = loading.visible;
        format.events.loaded.Raise(id, info);
        if (visible) format.events.revenuePaid.Raise(id, info);
    });
}

// Shows or hides a view. Repeating the current state is recorded but changes nothing, so showing a
// visible view twice pays one impression.
void LocalAdMediation::SetViewShown(ViewFormat& format, std::string_view adUnitId, bool shown) {
    log_.Record(format.kind + (shown ? ".show" : ".hide"), Json{{"adUnitId", adUnitId}});
    View* view = FindView(format, adUnitId, shown ? "show" : "hide");
    if (view == nullptr || view->visible == shown) return;
    view->visible = shown;
    // A view shown before anything has loaded pays nothing yet; LoadView pays when its
    // advertisement arrives.
    if (!shown || !view->loaded) return;
    // A loaded view counts an impression each time it comes on screen.
    ReplyScheduler::Send(*this, Latency::Frames(1), [this, &format, id = std::string(adUnitId)] {
        format.events.revenuePaid.Raise(id, Info(format.format, format.script, id, ""));
    });
}

void LocalAdMediation::CreateBanner(std::string_view adUnitId, AdViewPosition position) {
    log_.Record("ads.banner.create",
                Json{{"adUnitId", adUnitId}, {"position", PositionName(position)}});
    CreateView(banner_, adUnitId);
}

void LocalAdMediation::SetBannerBackgroundColor(std::string_view adUnitId, Color color) {
    log_.Record("ads.banner.background",
                Json{{"adUnitId", adUnitId}, {"color", {color.r, color.g, color.b, color.a}}});
    // The colour goes into the record only; the lookup is made for the error it logs when the
    // banner was not created.
    FindView(banner_, adUnitId, "take a background colour");
}

void LocalAdMediation::ShowBanner(std::string_view adUnitId) {
    SetViewShown(banner_, adUnitId, true);
}
void LocalAdMediation::HideBanner(std::string_view adUnitId) {
    SetViewShown(banner_, adUnitId, false);
}

void LocalAdMediation::CreateMRec(std::string_view adUnitId, float x, float y) {
    log_.Record("ads.mrec.create", Json{{"adUnitId", adUnitId}, {"x", x}, {"y", y}});
    // The corner is only recorded. Creation already starts the first load, so a LoadMRec before
    // its reply has no further effect.
    CreateView(mrec_, adUnitId);
}

void LocalAdMediation::LoadMRec(std::string_view adUnitId) {
    log_.Record("ads.mrec.load", Json{{"adUnitId", adUnitId}});
    if (FindView(mrec_, adUnitId, "load") != nullptr) LoadView(mrec_, std::string(adUnitId));
}

void LocalAdMediation::ShowMRec(std::string_view adUnitId) {
    SetViewShown(mrec_, adUnitId, true);
}
void LocalAdMediation::HideMRec(std::string_view adUnitId) {
    SetViewShown(mrec_, adUnitId, false);
}

void LocalAdMediation::StopMRecAutoRefresh(std::string_view adUnitId) {
    log_.Record("ads.mrec.stop_auto_refresh", Json{{"adUnitId", adUnitId}});
    // A refresh timer already running checks this flag when it fires and then does nothing.
    // LoadMRec still works, but its reply sets no new timer.
    if (View* view = FindView(mrec_, adUnitId, "stop refreshing")) view->autoRefresh = false;
}

// Tells whether the view was asked to show, even if nothing has loaded into it yet. Full-screen
// formats and ids that were not created give false.
bool LocalAdMediation::IsViewShown(AdFormat format, std::string_view adUnitId) const {
    const ViewFormat* views = format == AdFormat::Banner ? &banner_
                              : format == AdFormat::MRec ? &mrec_
                                                         : nullptr;
    if (views == nullptr) return false;
    auto it = views->views.find(adUnitId);
    return it != views->views.end() && it->second.visible;
}

// Plays a click on a view, which counts only while the view is visible and loaded. The
// click-through opens and closes within one reply, so `clicked`, `expanded` and `collapsed` are
// raised in that order in the same frame.
void LocalAdMediation::ClickView(AdFormat format, std::string_view adUnitId) {
    ViewFormat* views = Views(format);
    if (views == nullptr) return;
    auto it = views->views.find(adUnitId);
    if (it == views->views.end() || !it->second.visible || !it->second.loaded) return;
    ReplyScheduler::Send(*this, Latency::Frames(1), [this, views, id = it->first] {
        const AdInfo info = Info(views->format, views->script, id, "");
        views->events.clicked.Raise(id, info);
        views->events.expanded.Raise(id, info);
        views->events.collapsed.Raise(id, info);
    });
}

}  // namespace engine
