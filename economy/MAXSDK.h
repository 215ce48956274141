#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The one gateway to the advertisement mediation SDK. Reached through MAXSDK::AD(), which
// makes a persistent "MAX SDK" object carrying the wrapper when none exists.
class MAXSDK : public engine::Component {
public:
    static MAXSDK& AD();

    // Starts the SDK; runs the callback once, on the main thread, when it reports initialised.
    void Init_AppLovin_SDK(std::function<void()> OnMaxSDKInitDone);
    // Requests a rewarded advertisement; the callback is the reward.
    void ShowRewardedAd(const std::string& adName, std::function<void()> callbackFunction);
    // Reloads the interstitial and the rewarded advertisement.
    void LoadAD();

protected:
    void Awake() override;

private:
    static inline engine::Handle<MAXSDK> instance;
};
