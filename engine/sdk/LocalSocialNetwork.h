#pragma once

#include "engine/sdk/CallLog.h"
#include "engine/sdk/Latency.h"
#include "engine/sdk/SocialNetwork.h"

namespace engine {

// The social network on the device alone: records every call; initialisation answers on a
// later frame, succeeding or failing as scripted.
class LocalSocialNetwork final : public SocialNetwork {
public:
    struct Settings {
        bool initSucceeds = true;
        Latency initLatency = Latency::Frames(10);
    };

    explicit LocalSocialNetwork(CallLog& log) : log_(log) {}

    Settings settings;

    bool IsInitialized() override;
    void Initialize(std::function<void()> onInitComplete,
                    std::function<void(bool shown)> onGameShown) override;
    void ActivateApp() override;

    // As if another part of the app had initialised the service already.
    void MarkInitialized() { initialized_ = true; }
    // The service covers the game (false) or gives it back (true): runs the game's callback.
    void SetGameShown(bool shown);
    int Activations() const { return activations_; }

private:
    CallLog& log_;
    bool initialized_ = false;
    int activations_ = 0;
    std::function<void(bool)> onGameShown_;
};

}  // namespace engine
