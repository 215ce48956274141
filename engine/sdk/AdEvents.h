#pragma once

#include <string>
#include <string_view>

#include "engine/core/Hook.h"

namespace engine {

enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner, MRec };

// The format's name in impression records: "INTER", "REWARDED", "APPOPEN", "BANNER", "MREC".
std::string_view AdFormatName(AdFormat format);

// What the mediation service tells about one advertisement (and, on revenue events, about the
// paid impression).
struct AdInfo {
    std::string adUnitId;
    std::string format;
    std::string networkName;
    std::string placement;
    double revenue = 0;  // US dollars
};

struct AdError {
    static constexpr int kNoFill = 204;
    static constexpr int kNetworkError = -1000;
    static constexpr int kNotInitialized = -5;
    static constexpr int kNotReady = -24;
    static constexpr int kAlreadyShowing = -23;
    static constexpr int kDisplayFailed = -4205;

    int code = 0;
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

// Events every format raises; each gives the advertisement unit id first.
struct AdEvents {
    Hook<const std::string&, const AdInfo&> loaded;
    Hook<const std::string&, const AdError&> loadFailed;
    Hook<const std::string&, const AdInfo&> clicked;
    Hook<const std::string&, const AdInfo&> revenuePaid;
};

// Interstitial and app-open advertisements.
struct FullScreenAdEvents : AdEvents {
    Hook<const std::string&, const AdInfo&> displayed;
    Hook<const std::string&, const AdError&, const AdInfo&> displayFailed;
    Hook<const std::string&, const AdInfo&> hidden;
};

struct RewardedAdEvents : FullScreenAdEvents {
    Hook<const std::string&, const AdReward&, const AdInfo&> rewardReceived;
};

// Banners and medium rectangles; expanded and collapsed frame a click-through.
struct ViewAdEvents : AdEvents {
    Hook<const std::string&, const AdInfo&> expanded;
    Hook<const std::string&, const AdInfo&> collapsed;
};

}  // namespace engine
