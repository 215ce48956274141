#pragma once

#include "economy/GARemoteConfigs.h"

// The player's price-experiment group, from the remote configuration key "joinABtest". Reading
// it also applies the advertisement policy. Nothing is saved: the group is read at every launch.
class GARemoteConfigsManager {
public:
    GARemoteConfigsManager() = delete;

    // Back to the state of a fresh start; every new engine runs it (see engine::Statics).
    static void ResetStatics();

    // The remote configuration was ready at the last read.
    static inline bool isRemoteConfigs = false;
    static inline GARemoteConfigs _configs{true, true};

    // Until a read has found the remote configuration ready, each call reads it again first.
    static const GARemoteConfigs& Configs();
    // Reads the group (an unknown value keeps the current one) and applies the advertisement
    // policy, ready or not.
    static void RemoteConfigs();
};
