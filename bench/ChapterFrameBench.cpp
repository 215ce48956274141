#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/GameHost.h"
#include "app/ScriptRunner.h"
#include "bench/AllocationCounter.h"

namespace {

// The sample game booted on a fresh save in memory (/dev/shm) and played to the first line of
// its first chapter, where it waits for the player.
class WaitingChapter {
public:
    WaitingChapter()
        : save_(std::filesystem::path("/dev/shm") /
                ("story-frame-bench-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(save_);
        GameHost::Options options;
        options.saveDir = save_;
        options.clockStart = GameHost::FixedClockStart();
        host_ = GameHost::Open(options, error_);
        if (!host_) return;
        std::ostringstream answers;
        ScriptRunner runner(*host_, answers);
        std::istringstream script("{\"idle\":true}\n");
        runner.Run(script);
        if (answers.str().find("\"error\"") != std::string::npos) {
            error_ = "the first chapter did not start: " + answers.str();
            host_.reset();
        }
    }
    ~WaitingChapter() {
        host_.reset();
        std::filesystem::remove_all(save_);
    }

    GameHost* host() { return host_.get(); }
    const std::string& error() const { return error_; }

private:
    std::filesystem::path save_;
    std::string error_;
    std::unique_ptr<GameHost> host_;
};

// One frame of a chapter where nothing moves: the first line is shown and waits for a tap.
// Also counts the heap allocations of such a frame (the bar is none).
void BM_IdleChapterFrame(benchmark::State& state) {
    WaitingChapter chapter;
    GameHost* host = chapter.host();
    if (host == nullptr) {
        state.SkipWithError(chapter.error().c_str());
        return;
    }
    // The frame after the first wait is as steady as any later one.
    host->Step();
    const std::uint64_t before = bench_support::Allocations();
    for (auto _ : state) host->Step();
    state.counters["allocations_per_frame"] =
        static_cast<double>(bench_support::Allocations() - before) /
        static_cast<double>(state.iterations());
}
BENCHMARK(BM_IdleChapterFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
