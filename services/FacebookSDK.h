#pragma once

#include <functional>

#include "shell/base/SDKBase.h"

// Start-up service of the social-network SDK: initialises it and activates the app. Reports
// once the attempt has ended, whether or not it succeeded.
class FacebookSDK : public SDKBase {
public:
    void Init(std::function<void()> SDKInitFulfil) override;

private:
    static void InitCallback(const std::function<void()>& SDKInitFulfil);
    static void OnHideUnity(bool isGameShown);
};
