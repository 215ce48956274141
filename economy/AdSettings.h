#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"

// What the build supplies to the advertisement wrapper: the SDK key (a secret, never logged)
// and the unit id of each format.
struct AdSettings {
    std::string sdkKey;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string bannerAdUnitId;
    std::string appOpenAdUnitId;
    std::string mrecAdUnitId;
    // Opens the mediation test screen and verbose SDK logging at start-up.
    bool maxDebug = false;

    static constexpr auto Fields() {
        return std::tuple{
            engine::RecordField{"sdkKey", &AdSettings::sdkKey},
            engine::RecordField{"interstitialAdUnitId", &AdSettings::interstitialAdUnitId},
            engine::RecordField{"rewardedAdUnitId", &AdSettings::rewardedAdUnitId},
            engine::RecordField{"bannerAdUnitId", &AdSettings::bannerAdUnitId},
            engine::RecordField{"appOpenAdUnitId", &AdSettings::appOpenAdUnitId},
            engine::RecordField{"mrecAdUnitId", &AdSettings::mrecAdUnitId},
            engine::RecordField{"maxDebug", &AdSettings::maxDebug}};
    }

    // 86 characters of letters, digits, "_" and "-".
    static bool IsValidSdkKey(std::string_view key);
    // 16 lower-case hexadecimal digits.
    static bool IsValidAdUnitId(std::string_view id);
    // One line per malformed value, naming the setting and never showing the key.
    std::vector<std::string> Problems() const;
};
