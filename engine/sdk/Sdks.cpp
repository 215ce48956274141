/*
 * Keeps one process-wide bundle of service objects and hands out references into it. The interface
 * accessor and the Local accessor of a service return the same object, so what is scripted through
 * one takes effect through the other. The bundle is built on first use or by ResetStatics, which
 * replaces all of it at once.
 */
#include "engine/sdk/Sdks.h"

#include <memory>

namespace engine {

namespace {

// The log is made first and dropped last: every service records into it.
struct Services {
    CallLog log;
    LocalProductAnalytics analytics{log};
    LocalSocialNetwork social{log};
    LocalAppPlatform platform{log};
    LocalAttribution attribution{log};
    LocalAppLayer app{log};
    LocalAdMediation ads{log};
    LocalInAppStore store{log};
};

// A function-local static is constructed on the first call, so it works even during another file's
// static initialisation. It starts out null.
std::unique_ptr<Services>& Slot() {
    static std::unique_ptr<Services> services;
    return services;
}

Services& Current() {
    auto& services = Slot();
    if (!services) services = std::make_unique<Services>();
    return *services;
}

}  // namespace

void Sdks::ResetStatics() {
    // The new bundle is complete before the assignment destroys the old one. References obtained
    // earlier dangle after this, so callers must fetch them again.
    Slot() = std::make_unique<Services>();
}

ProductAnalytics& Sdks::Analytics() {
    return Current().analytics;
}
SocialNetwork& Sdks::Social() {
    return Current().social;
}
AppPlatform& Sdks::Platform() {
    return Current().platform;
}
engine::Attribution& Sdks::Attribution() {
    return Current().attribution;
}
AppLayer& Sdks::App() {
    return Current().app;
}
AdMediation& Sdks::Ads() {
    return Current().ads;
}
InAppStore& Sdks::Store() {
    return Current().store;
}

LocalProductAnalytics& Sdks::LocalAnalytics() {
    return Current().analytics;
}
LocalSocialNetwork& Sdks::LocalSocial() {
    return Current().social;
}
LocalAppPlatform& Sdks::LocalPlatform() {
    return Current().platform;
}
engine::LocalAttribution& Sdks::LocalAttribution() {
    return Current().attribution;
}
LocalAppLayer& Sdks::LocalApp() {
    return Current().app;
}
LocalAdMediation& Sdks::LocalAds() {
    return Current().ads;
}
LocalInAppStore& Sdks::LocalStore() {
    return Current().store;
}

CallLog& Sdks::Calls() {
    return Current().log;
}

}  // namespace engine
