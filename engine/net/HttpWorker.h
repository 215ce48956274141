#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/net/CurlLibrary.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/HttpSettings.h"

namespace engine {

// Runs GET transfers with libcurl on one thread of its own, all of them at once through a
// multi handle. Each finished transfer is handed to `deliver` on that thread. When libcurl
// cannot be loaded, every transfer fails at once with the reason (delivered on the caller's
// thread) and no thread is started.
class HttpWorker {
public:
    using Deliver = std::function<void(std::uint64_t id, HttpResponse response)>;

    explicit HttpWorker(Deliver deliver);
    // Abandons the transfers still running and joins the thread; nothing is delivered after.
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    // Thread-safe.
    void Enqueue(std::uint64_t id, std::string url, const HttpSettings& settings);

private:
    struct Job {
        std::uint64_t id;
        std::string url;
        HttpSettings settings;
    };
    struct Transfer;

    void Run();
    void Begin(Job job);
    void CollectFinished();

    Deliver deliver_;
    std::string loadError_;
    const CurlLibrary* curl_ = nullptr;
    CURLM* multi_ = nullptr;
    std::mutex mutex_;
    std::vector<Job> incoming_;
    bool stopping_ = false;
    // Worker thread only.
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers_;
    std::thread thread_;
};

}  // namespace engine
