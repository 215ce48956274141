#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Hook.h"
#include "engine/core/Object.h"
#include "engine/sdk/EventParameter.h"

namespace engine {

// Outcome of the app platform's dependency check.
enum class DependencyStatus {
    Available,
    MissingComponent,
    OutdatedComponent,
    Disabled,
    PermissionDenied,
    Updating,
    Failed,
};

// "Available", "MissingComponent", ...
std::string_view DependencyStatusName(DependencyStatus status);

// The platform's default application, usable once the dependency check found it available.
class PlatformApp : public Object {
public:
    explicit PlatformApp(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

struct IncomingMessage {
    std::string from;
};

// The app platform: dependency check, its analytics and its push messaging.
class AppPlatform : public Object {
public:
    using DependencyHandler = std::function<void(DependencyStatus)>;

    // Checks (and repairs where it can) what the platform needs. The handler runs on a worker
    // thread: it must hand its work to the main thread (Engine::MainThread().Post).
    virtual void CheckDependencies(DependencyHandler onChecked) = 0;
    // Null until a dependency check has found the platform available.
    virtual Handle<PlatformApp> DefaultApp() = 0;

    virtual void LogEvent(std::string_view name, const EventParameters& parameters) = 0;
    virtual void SetUserId(std::string_view userId) = 0;

    // Messaging, raised on the main thread. The token identifies this install to the push
    // service: treat it as private.
    Hook<const std::string&> tokenReceived;
    Hook<const IncomingMessage&> messageReceived;
};

}  // namespace engine
