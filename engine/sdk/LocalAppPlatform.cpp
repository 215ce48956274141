/*
 * Plays the app platform from scripted settings. A dependency check is answered after a delay by
 * Report, which creates the app object, schedules the messaging token and then calls the game back
 * from a worker thread. Workers are joined later in the same frame, and again on destruction.
 */
#include "engine/sdk/LocalAppPlatform.h"

#include <utility>

#include "engine/sdk/ReplyScheduler.h"

namespace engine {

namespace {
using Json = nlohmann::ordered_json;
}  // namespace

LocalAppPlatform::~LocalAppPlatform() {
    JoinWorkers();
}

void LocalAppPlatform::JoinWorkers() {
    for (std::thread& worker : workers_) {
        // Destroying a std::thread that is still joinable terminates the program, so each one is
        // joined before the vector is cleared.
        if (worker.joinable()) worker.join();
    }
    workers_.clear();
}

void LocalAppPlatform::CheckDependencies(DependencyHandler onChecked) {
    log_.Record("platform.check_dependencies");
    ReplyScheduler::Send(*this, settings.dependencyLatency,
                         [this, onChecked = std::move(onChecked),
                          status = settings.dependencyStatus] { Report(onChecked, status); });
}

void LocalAppPlatform::Report(const DependencyHandler& onChecked, DependencyStatus status) {
    // The platform's state is settled on the main thread before the worker reports it.
    if (status == DependencyStatus::Available) {
        // A repeated successful check keeps the existing app, because DefaultApp hands out handles
        // built from this pointer.
        if (!app_) app_ = std::make_unique<PlatformApp>("default");
        // The messaging token comes from the platform's server.
        ReplyScheduler::SendWhenOnline(
            *this, settings.tokenLatency,
            [this, token = settings.messagingToken] { tokenReceived.Raise(token); });
    }
    // The thread gets its own copies of the handler and status, since the reference passed in may
    // not outlive this call.
    if (onChecked) workers_.emplace_back([onChecked, status] { onChecked(status); });
    ReplyScheduler::LaterThisFrame(*this, [this] { JoinWorkers(); });
}

Handle<PlatformApp> LocalAppPlatform::DefaultApp() {
    log_.Record("platform.default_app", Json{{"available", app_ != nullptr}});
    return Handle<PlatformApp>(app_.get());
}

void LocalAppPlatform::LogEvent(std::string_view name, const EventParameters& parameters) {
    log_.Record("platform.event", Json{{"name", name}, {"parameters", ToJson(parameters)}});
}

void LocalAppPlatform::SetUserId(std::string_view userId) {
    log_.Record("platform.user_id", Json{{"id", userId}});
    userId_ = userId;
}

void LocalAppPlatform::ReceiveMessage(IncomingMessage message) {
    ReplyScheduler::Send(*this, Latency::Frames(1),
                         [this, message = std::move(message)] { messageReceived.Raise(message); });
}

}  // namespace engine
