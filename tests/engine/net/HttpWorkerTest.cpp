#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "engine/net/HttpWorker.h"
#include "support/LocalHttpServer.h"

namespace {

using engine::CurlLibrary;
using engine::HttpResponse;
using engine::HttpWorker;
using namespace std::chrono_literals;

// A library load the test lets finish when it chooses, as a load that works or one that fails.
class GatedLoad {
public:
    explicit GatedLoad(bool works) : works_(works) {}

    HttpWorker::Loader Loader() {
        return [this](std::string& error) -> const CurlLibrary* {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return open_; });
            if (works_) return CurlLibrary::Load(error);
            error = "cannot load libcurl.so.4: not here";
            return nullptr;
        };
    }
    void Open() {
        const std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

private:
    bool works_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
};

// What the worker delivered, by transfer id, from whichever thread.
class Deliveries {
public:
    HttpWorker::Deliver Sink() {
        return [this](std::uint64_t id, HttpResponse response) {
            const std::lock_guard lock(mutex_);
            ++counts_[id];
            last_[id] = std::move(response);
            changed_.notify_all();
        };
    }
    // The response of `id` once `count` transfers have been delivered; false after 5 s.
    bool WaitFor(std::size_t count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 5s, [&] { return counts_.size() >= count; });
    }
    int Count(std::uint64_t id) {
        const std::lock_guard lock(mutex_);
        return counts_[id];
    }
    HttpResponse Last(std::uint64_t id) {
        const std::lock_guard lock(mutex_);
        return last_[id];
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::uint64_t, int> counts_;
    std::map<std::uint64_t, HttpResponse> last_;
};

struct LoadCase {
    const char* name;
    bool works;
};

class HttpWorkerLoadTest : public ::testing::TestWithParam<LoadCase> {};

// The library loads on the worker: a transfer asked for while it loads and one asked for after
// both end once each, served when it loaded, failed with its reason when it did not.
TEST_P(HttpWorkerLoadTest, TransfersAskedBeforeAndAfterTheLoadEndOnceEach) {
    testing_support::LocalHttpServer server;
    server.AddFile("hello.txt", "Hello, world");
    GatedLoad load(GetParam().works);
    Deliveries deliveries;
    HttpWorker worker(deliveries.Sink(), load.Loader());
    engine::HttpSettings settings;
    settings.connectTimeout = 2s;
    settings.totalTimeout = 2s;

    worker.Enqueue(1, server.Url("hello.txt"), settings);
    load.Open();
    ASSERT_TRUE(deliveries.WaitFor(1));
    worker.Enqueue(2, server.Url("hello.txt"), settings);
    ASSERT_TRUE(deliveries.WaitFor(2));

    for (const std::uint64_t id : {1u, 2u}) {
        const HttpResponse response = deliveries.Last(id);
        EXPECT_EQ(deliveries.Count(id), 1) << id;
        if (GetParam().works) {
            EXPECT_EQ(response.status, 200) << id;
            EXPECT_EQ(response.Text(), "Hello, world") << id;
        } else {
            EXPECT_EQ(response.status, 0) << id;
            EXPECT_EQ(response.error, "cannot load libcurl.so.4: not here") << id;
            EXPECT_TRUE(response.body.empty()) << id;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HttpWorkerLoadTest,
                         ::testing::Values(LoadCase{"Loaded", true}, LoadCase{"Missing", false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
