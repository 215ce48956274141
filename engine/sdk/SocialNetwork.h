#pragma once

#include <functional>

#include "engine/core/Object.h"

namespace engine {

// The social-network service: initialised once, then told that the app is active.
class SocialNetwork : public Object {
public:
    virtual bool IsInitialized() = 0;
    // `onInitComplete` runs once the attempt has ended (IsInitialized tells how);
    // `onGameShown` runs with false when the service covers the game and true when it is back.
    virtual void Initialize(std::function<void()> onInitComplete,
                            std::function<void(bool shown)> onGameShown) = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace engine
