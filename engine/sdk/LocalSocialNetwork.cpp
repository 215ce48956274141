#include "engine/sdk/LocalSocialNetwork.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/sdk/ReplyScheduler.h"

namespace engine {

bool LocalSocialNetwork::IsInitialized() {
    log_.RecordAnswer("social.is_initialized", nlohmann::ordered_json::object(),
                      {{"initialized", initialized_}});
    return initialized_;
}

void LocalSocialNetwork::Initialize(std::function<void()> onInitComplete,
                                    std::function<void(bool shown)> onGameShown) {
    log_.Record("social.initialize");
    onGameShown_ = std::move(onGameShown);
    ReplyScheduler::Send(*this, settings.initLatency, [this, done = std::move(onInitComplete)] {
        if (settings.initSucceeds) initialized_ = true;
        if (done) done();
    });
}

void LocalSocialNetwork::ActivateApp() {
    log_.Record("social.activate_app");
    if (!initialized_) {
        Debug::LogWarning(
            "The social network was asked to activate the app before it was "
            "initialised; it ignores the request");
        return;
    }
    ++activations_;
}

void LocalSocialNetwork::SetGameShown(bool shown) {
    if (onGameShown_) onGameShown_(shown);
}

}  // namespace engine
