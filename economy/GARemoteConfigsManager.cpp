/*
 * Turns the remote "joinABtest" value into a pair of price switches and hands them out through
 * Configs(). Until a read finds the remote configuration ready, Configs() goes through
 * RemoteConfigs() again; after that the stored pair is returned as it is. A read also pushes the
 * advertisement policy into MAXSDK, so asking for the prices can have that side effect.
 */
#include "economy/GARemoteConfigsManager.h"

#include <string>

#include "economy/MAXSDK.h"
#include "engine/core/Debug.h"
#include "engine/sdk/Sdks.h"

namespace {

struct Group {
    const char* value;
    GARemoteConfigs configs;
};
// Both groupA rows equal the defaults; each groupB row turns one switch off.
const Group kGroups[] = {
    {"Gem100_groupA", {true, true}},
    {"Gem100_groupB", {false, true}},
    {"fullPrice_groupA", {true, true}},
    {"halfPrice_groupB", {true, false}},
};
}  // namespace

void GARemoteConfigsManager::ResetStatics() {
    isRemoteConfigs = false;
    _configs = GARemoteConfigs(true, true);
}

const GARemoteConfigs& GARemoteConfigsManager::Configs() {
    if (!isRemoteConfigs) RemoteConfigs();
    return _configs;
}

void GARemoteConfigsManager::RemoteConfigs() {
    engine::ProductAnalytics& analytics = engine::Sdks::Analytics();
    isRemoteConfigs = analytics.IsRemoteConfigReady();
    if (isRemoteConfigs) {
        const std::string value = analytics.RemoteConfigValue("joinABtest", "Gem100_groupA");
        const Group* match = nullptr;
        for (const Group& group : kGroups) {
            if (value == group.value) {
                match = &group;
                break;
            }
        }
        // isRemoteConfigs is already true here, so an unknown group is not looked up again by
        // Configs().
        if (match != nullptr) {
            _configs = match->configs;
        } else {
            engine::Debug::LogWarning("Remote configuration joinABtest has the unknown group \"" +
                                      value + "\"; the price groups stay as they are");
        }
    }
    // Advertisements on, interstitials from level 5 with no interval, no app-open ones.
    MAXSDK::AD().CloseAndOpenAllAD(true, 5, 0, false);
}
