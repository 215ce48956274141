/*
 * Initialises the social SDK and activates the app, reporting to the start-up on either outcome;
 * its visibility callback stops and restarts game time.
 */
#include "services/FacebookSDK.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/FrameClock.h"
#include "engine/sdk/Sdks.h"

void FacebookSDK::Init(std::function<void()> SDKInitFulfil) {
    engine::SocialNetwork& social = engine::Sdks::Social();
    // No initialisation callback is requested on this path, so activation and report happen here
    // directly.
    if (social.IsInitialized()) {
        engine::Debug::LogError("Facebook Activate App");
        social.ActivateApp();
        if (SDKInitFulfil) SDKInitFulfil();
        return;
    }
    social.Initialize([fulfil = std::move(SDKInitFulfil)] { InitCallback(fulfil); }, &OnHideUnity);
}

void FacebookSDK::InitCallback(const std::function<void()>& SDKInitFulfil) {
    engine::SocialNetwork& social = engine::Sdks::Social();
    if (social.IsInitialized())
        social.ActivateApp();
    else
        engine::Debug::LogError("Couldn't Initialized Facebook!");
    if (SDKInitFulfil) SDKInitFulfil();
}

// The service covers the game while it shows its own screens; time stands still meanwhile.
void FacebookSDK::OnHideUnity(bool isGameShown) {
    // Sets the scale to 1 on return, whatever it was before the game was covered.
    engine::Time::SetTimeScale(isGameShown ? 1 : 0);
}
