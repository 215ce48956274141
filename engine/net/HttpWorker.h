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
// multi handle. Each finished transfer is handed to `deliver` on that thread. The thread loads
// libcurl first (its loading and the thirty libraries it brings would stall the caller's
// frames); when it cannot, every transfer, waiting or asked for later, fails with the reason.
class HttpWorker {
public:
    using Deliver = std::function<void(std::uint64_t id, HttpResponse response)>;
    // Loads the library, or says why not (CurlLibrary::Load).
    using Loader = std::function<const CurlLibrary*(std::string& error)>;

    explicit HttpWorker(Deliver deliver, Loader load = &CurlLibrary::Load);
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
    // Where the library stands; changes once, on the worker thread, under the mutex.
    enum class State { Loading, Ready, Failed };

    void Run(const Loader& load);
    void Serve();
    void Begin(Job job);
    void CollectFinished();

    Deliver deliver_;
    // Set by the worker before it leaves Loading, read by others only after.
    std::string loadError_;
    const CurlLibrary* curl_ = nullptr;
    CURLM* multi_ = nullptr;
    std::mutex mutex_;
    State state_ = State::Loading;
    std::vector<Job> incoming_;
    bool stopping_ = false;
    // Worker thread only.
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers_;
    std::thread thread_;
};

}  // namespace engine
