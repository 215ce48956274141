/*
 * Checks the shape of the configured advertisement values and describes what is malformed.
 * Problems collects every finding instead of stopping at the first, and an empty list means that
 * all the values passed. maxDebug is not checked.
 */
#include "economy/AdSettings.h"

#include <algorithm>
#include <utility>

namespace {
bool IsKeyCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
}
bool IsLowerHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}
}  // namespace

// Length and alphabet both have to match, so a key pasted with a trailing space or line break is
// rejected.
bool AdSettings::IsValidSdkKey(std::string_view key) {
    return key.size() == 86 && std::all_of(key.begin(), key.end(), IsKeyCharacter);
}

bool AdSettings::IsValidAdUnitId(std::string_view id) {
    return id.size() == 16 && std::all_of(id.begin(), id.end(), IsLowerHex);
}

std::vector<std::string> AdSettings::Problems() const {
    std::vector<std::string> problems;
    if (sdkKey.empty()) {
        problems.emplace_back("the advertisement SDK key is not configured");
    } else if (!IsValidSdkKey(sdkKey)) {
        // The message leaves the value out because the key is secret; the unit ids below are
        // quoted in theirs.
        problems.emplace_back(
            "the advertisement SDK key is not 86 letters, digits, '_' or '-' characters");
    }
    const std::pair<const char*, const std::string*> units[] = {
        {"interstitialAdUnitId", &interstitialAdUnitId},
        {"rewardedAdUnitId", &rewardedAdUnitId},
        {"bannerAdUnitId", &bannerAdUnitId},
        {"appOpenAdUnitId", &appOpenAdUnitId},
        {"mrecAdUnitId", &mrecAdUnitId},
    };
    // An empty id gets no message of its own: it fails the length test and is reported as "".
    for (const auto& [name, id] : units) {
        if (!IsValidAdUnitId(*id)) {
            problems.push_back(std::string(name) + " \"" + *id +
                               "\" is not 16 lower-case hexadecimal digits");
        }
    }
    return problems;
}
