#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/FrameSystem.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpSettings.h"

namespace engine {

class HttpWorker;

// The engine's HTTP client: GET requests run on a worker thread; each result comes back through
// the main-thread queue, so the request turns done and its completion runs at the start of a
// frame, on the main thread. A frame system, so it lives and dies with the engine: requests
// still running when the engine goes away are abandoned and their completions never run.
// Game code reaches it through HttpClient::Current().
class HttpClient final : public FrameSystem {
public:
    HttpClient();
    ~HttpClient() override;

    // Engine::Current().System<HttpClient>().
    static HttpClient& Current();

    // Applies to requests started afterwards.
    void Configure(const HttpSettings& settings) { settings_ = settings; }
    const HttpSettings& Settings() const { return settings_; }

    // Starts a GET of `url` (http or https only). `onDone`, when given, runs on the main thread
    // once the request is done, whether or not anyone still holds the returned handle.
    std::shared_ptr<HttpRequest> Get(std::string url, HttpRequest::Completion onDone = {});

    // Requests started and not yet done.
    std::size_t InFlight() const { return pending_->size(); }

    // Results arrive through the main-thread queue; nothing to do per frame.
    void Tick(FramePhase) override {}
    FramePhases Phases() const override { return 0; }
    // A running request will complete on its own.
    bool HasWorkWithin(double) const override { return InFlight() > 0; }

private:
    using Pending = std::unordered_map<std::uint64_t, std::shared_ptr<HttpRequest>>;

    HttpSettings settings_;
    // Shared with the results in the main-thread queue, which drop themselves once it is gone.
    std::shared_ptr<Pending> pending_;
    std::uint64_t lastId_ = 0;
    // Last member: destroyed (and its thread joined) first.
    std::unique_ptr<HttpWorker> worker_;
};

}  // namespace engine
