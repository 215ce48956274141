#pragma once

#include "engine/sdk/AdMediation.h"
#include "engine/sdk/AppLayer.h"
#include "engine/sdk/AppPlatform.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/CallLog.h"
#include "engine/sdk/InAppStore.h"
#include "engine/sdk/LocalAdMediation.h"
#include "engine/sdk/LocalAppLayer.h"
#include "engine/sdk/LocalAppPlatform.h"
#include "engine/sdk/LocalAttribution.h"
#include "engine/sdk/LocalInAppStore.h"
#include "engine/sdk/LocalProductAnalytics.h"
#include "engine/sdk/LocalSocialNetwork.h"
#include "engine/sdk/ProductAnalytics.h"
#include "engine/sdk/SocialNetwork.h"

namespace engine {

// Where the game reaches the outside services. Every engine starts with a fresh set of local
// implementations and an empty call log; tests and the front-end script and inspect them
// through the Local accessors, game code uses only the service interfaces.
class Sdks {
public:
    // Back to the state of a fresh start; every new engine runs it (see engine::Statics).
    static void ResetStatics();

    static ProductAnalytics& Analytics();
    static SocialNetwork& Social();
    static AppPlatform& Platform();
    static engine::Attribution& Attribution();
    static AppLayer& App();
    static AdMediation& Ads();
    static InAppStore& Store();

    static LocalProductAnalytics& LocalAnalytics();
    static LocalSocialNetwork& LocalSocial();
    static LocalAppPlatform& LocalPlatform();
    static engine::LocalAttribution& LocalAttribution();
    static LocalAppLayer& LocalApp();
    static LocalAdMediation& LocalAds();
    static LocalInAppStore& LocalStore();

    // Every call made into the services, in order.
    static CallLog& Calls();
};

}  // namespace engine
