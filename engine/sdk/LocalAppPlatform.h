#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/sdk/AppPlatform.h"
#include "engine/sdk/CallLog.h"
#include "engine/sdk/Latency.h"

namespace engine {

// The app platform on the device alone. The dependency check reports, as scripted, on a
// worker thread some frames later (the thread runs alongside the rest of that frame and is
// joined before the frame ends); once available, the messaging token follows a little later.
class LocalAppPlatform final : public AppPlatform {
public:
    struct Settings {
        DependencyStatus dependencyStatus = DependencyStatus::Available;
        Latency dependencyLatency = Latency::Frames(5);
        // Counted from the check's report; never when the check did not find it available.
        Latency tokenLatency = Latency::Frames(30);
        std::string messagingToken = "local-messaging-token";
    };

    explicit LocalAppPlatform(CallLog& log) : log_(log) {}
    ~LocalAppPlatform() override;

    Settings settings;

    void CheckDependencies(DependencyHandler onChecked) override;
    Handle<PlatformApp> DefaultApp() override;
    void LogEvent(std::string_view name, const EventParameters& parameters) override;
    void SetUserId(std::string_view userId) override;

    // A push message arrives: raised on the next frame.
    void ReceiveMessage(IncomingMessage message);
    const std::string& UserId() const { return userId_; }

private:
    void Report(const DependencyHandler& onChecked, DependencyStatus status);
    void JoinWorkers();

    CallLog& log_;
    std::unique_ptr<PlatformApp> app_;
    std::string userId_;
    std::vector<std::thread> workers_;
};

}  // namespace engine
