#include "economy/MAXSDK.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/Sdks.h"

MAXSDK& MAXSDK::AD() {
    if (MAXSDK* existing = instance.Get()) return *existing;
    auto* object = engine::GameObject::Create("MAX SDK");
    engine::GameObject::DontDestroyOnLoad(object);
    return *object->AddComponent<MAXSDK>();
}

void MAXSDK::Awake() { instance = this; }

void MAXSDK::Init_AppLovin_SDK(std::function<void()> OnMaxSDKInitDone) {
    engine::AdMediation& ads = engine::Sdks::Ads();
    ads.initialized.Add(this, [done = std::move(OnMaxSDKInitDone)] {
        engine::AdMediation& sdk = engine::Sdks::Ads();
        sdk.SetHasUserConsent(true);
        sdk.SetDoNotSell(false);
        engine::Debug::Log("MAX SDK Initialized");
        if (done) done();
    });
    ads.Initialize();
}

void MAXSDK::ShowRewardedAd(const std::string& adName, std::function<void()>) {
    engine::Debug::LogWarning("Rewarded advertisement \"" + adName + "\" requested before the formats are set up");
}

void MAXSDK::LoadAD() {}
