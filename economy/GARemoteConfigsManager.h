#pragma once

#include "economy/GARemoteConfigs.h"

// Reads the player's group from the remote configuration.
class GARemoteConfigsManager {
public:
    GARemoteConfigsManager() = delete;

    static inline bool isRemoteConfigs = false;
    static inline GARemoteConfigs _configs{true, true};

    static const GARemoteConfigs& Configs();
    static void RemoteConfigs();
};
