/*
 * Joins the worker thread to the main thread by request id. Get files the request in the pending
 * map and gives the worker only the id, URL and settings; the worker's callback posts the response
 * to the main-thread queue, where the id is looked up again and the request finished.
 */
#include "engine/net/HttpClient.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/net/HttpWorker.h"

namespace engine {

HttpClient::HttpClient() : pending_(std::make_shared<Pending>()) {
    MainThreadQueue& mainThread = Engine::Current().MainThread();
    std::weak_ptr<Pending> pending = pending_;
    worker_ = std::make_unique<HttpWorker>(
        [&mainThread, pending](std::uint64_t id, HttpResponse response) {
            mainThread.Post([pending, id, response = std::move(response)]() mutable {
                const auto live = pending.lock();
                if (!live) return;
                const auto it = live->find(id);
                if (it == live->end()) return;
                // The request leaves the map before Finish because its completion may call Get,
                // which inserts into the same map. The local pointer keeps it alive meanwhile.
                const std::shared_ptr<HttpRequest> request = std::move(it->second);
                live->erase(it);
                request->Finish(std::move(response));
            });
        });
}

HttpClient::~HttpClient() = default;

HttpClient& HttpClient::Current() {
    return Engine::Current().System<HttpClient>();
}

std::shared_ptr<HttpRequest> HttpClient::Get(std::string url, HttpRequest::Completion onDone) {
    std::shared_ptr<HttpRequest> request(new HttpRequest(url, std::move(onDone)));
    const std::uint64_t id = ++lastId_;
    // Filed before the worker hears of it, so that a result cannot find its id missing.
    pending_->emplace(id, request);
    worker_->Enqueue(id, std::move(url), settings_);
    return request;
}

}  // namespace engine
