#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Session.h"
#include "bench/DiskSync.h"
#include "bench/GameProcess.h"
#include "bench/OfflineCatalogue.h"

// The complete playthrough of the test suite (a fresh save to the end-of-content screen, with
// its restarts), played again from the scripts it recorded: one script a start of the game,
// in order, on one save folder. `bash scripts/playthrough_bench.sh` records them and runs these.
namespace {

namespace fs = std::filesystem;

// The recorded starts in order, with the catalogue download kept off the network.
std::vector<fs::path> RecordedStarts(std::string& error) {
    bench_support::PointTheCatalogueAtAClosedPort();
    const char* folder = std::getenv("STORY_PLAYTHROUGH_SCRIPTS");
    if (folder == nullptr) {
        error = "STORY_PLAYTHROUGH_SCRIPTS is not set: run bash scripts/playthrough_bench.sh";
        return {};
    }
    std::vector<fs::path> starts;
    for (int start = 0;; ++start) {
        const fs::path script = fs::path(folder) / ("start-" + std::to_string(start) + ".jsonl");
        if (!fs::exists(script)) break;
        starts.push_back(script);
    }
    if (starts.empty()) error = std::string("no recorded start-0.jsonl in ") + folder;
    return starts;
}

std::vector<std::string> Arguments(const fs::path& save, const fs::path& script,
                                   const fs::path& trace = {}) {
    std::vector<std::string> args{"--save", save.string(), "--script", script.string()};
    if (!trace.empty()) args.insert(args.end(), {"--trace", trace.string()});
    return args;
}

// Standard error to nowhere while it lives: the game's console would drown the figures.
class QuietConsole {
public:
    QuietConsole() : saved_(::dup(STDERR_FILENO)) {
        std::fflush(stderr);
        const int nowhere = ::open("/dev/null", O_WRONLY);
        ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
    ~QuietConsole() {
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietConsole(const QuietConsole&) = delete;
    QuietConsole& operator=(const QuietConsole&) = delete;

private:
    int saved_;
};

// One start of the game in this process, as the executable runs it, its answers to
// `answers`: the executable's exit code.
int PlayStart(const std::vector<std::string>& args, std::ostream& answers) {
    std::string error;
    auto line = CommandLine::Parse(args, error);
    if (!line) return 2;
    const QuietConsole quiet;
    std::streambuf* const console = std::cout.rdbuf(answers.rdbuf());
    const int code = Session(std::move(*line)).Run();
    std::cout.rdbuf(console);
    return code;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Playthrough {
    double wallSeconds = 0;
    std::uint64_t syncs = 0;
    bool ok = true;
};

Playthrough PlayAll(const std::vector<fs::path>& starts, const fs::path& save) {
    fs::remove_all(save);
    Playthrough run;
    const std::uint64_t syncsBefore = bench_support::Syncs();
    const auto begin = std::chrono::steady_clock::now();
    for (const fs::path& script : starts) {
        std::ostringstream answers;
        if (PlayStart(Arguments(save, script), answers) != 0 ||
            answers.str().find("\"error\"") != std::string::npos) {
            run.ok = false;
            break;
        }
    }
    run.wallSeconds = SecondsSince(begin);
    run.syncs = bench_support::Syncs() - syncsBefore;
    return run;
}

// The game time of the whole playthrough and its save points, from one run with traces.
struct Reference {
    double gameSeconds = 0;
    int savePoints = 0;
    std::string error;
};

Reference Measure(const std::vector<fs::path>& starts, const fs::path& save) {
    fs::remove_all(save);
    Reference reference;
    const fs::path trace = save.string() + "-trace.jsonl";
    for (const fs::path& script : starts) {
        std::stringstream answers;
        const int code = PlayStart(Arguments(save, script, trace), answers);
        double last = 0;
        for (std::string text; std::getline(answers, text);) {
            const auto answer = nlohmann::json::parse(text, nullptr, false);
            if (answer.contains("error")) reference.error = script.string() + ": " + text;
            if (answer.contains("time")) last = answer["time"].get<double>();
        }
        if (code != 0 && reference.error.empty()) {
            reference.error = script.string() + " ended with " + std::to_string(code);
        }
        reference.gameSeconds += last;
        std::ifstream events(trace);
        for (std::string text; std::getline(events, text);) {
            if (text.find("\"save.written\"") != std::string::npos) ++reference.savePoints;
        }
    }
    fs::remove(trace);
    fs::remove_all(save);
    return reference;
}

fs::path SaveIn(const fs::path& root, const char* name) {
    return root / (std::string(name) + "-" + std::to_string(::getpid()));
}

// In-process, a fresh save each run. On a disk the bar is the disk itself: the run at most
// 1.5 x (its syncs x one raw durable write there) plus the run in memory (`disk_bar` <= 1).
void BM_CompletePlaythrough(benchmark::State& state, const fs::path& root, bool onDisk) {
    std::string error;
    const std::vector<fs::path> starts = RecordedStarts(error);
    if (starts.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    const fs::path save = SaveIn(root, "story-playthrough");
    const Reference reference = Measure(starts, save);
    if (!reference.error.empty()) {
        state.SkipWithError(reference.error.c_str());
        return;
    }
    double wallSeconds = 0;
    std::uint64_t syncs = 0;
    for (auto _ : state) {
        const Playthrough run = PlayAll(starts, save);
        if (!run.ok) {
            state.SkipWithError("a recorded start did not play as recorded");
            break;
        }
        wallSeconds += run.wallSeconds;
        syncs += run.syncs;
    }
    fs::remove_all(save);
    const double runs = static_cast<double>(state.iterations());
    state.counters["starts"] = static_cast<double>(starts.size());
    state.counters["game_s_per_run"] = reference.gameSeconds;
    state.counters["save_points"] = reference.savePoints;
    state.counters["syncs_per_run"] = static_cast<double>(syncs) / runs;
    state.counters["times_faster"] =
        benchmark::Counter(reference.gameSeconds * runs, benchmark::Counter::kIsRate);
    if (!onDisk) return;
    const Playthrough inMemory = PlayAll(starts, SaveIn("/dev/shm", "story-playthrough-memory"));
    fs::remove_all(SaveIn("/dev/shm", "story-playthrough-memory"));
    const double durableWrite = bench_support::DurableWriteSeconds(root, 4096);
    state.counters["durable_write_us"] = durableWrite * 1e6;
    state.counters["disk_bar"] =
        (wallSeconds / runs) /
        (1.5 * (static_cast<double>(syncs) / runs) * durableWrite + inMemory.wallSeconds);
}
BENCHMARK_CAPTURE(BM_CompletePlaythrough, save_in_memory, fs::path("/dev/shm"), false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_CompletePlaythrough, save_on_disk, fs::temp_directory_path(), true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The executable, a process a start: the wall time against the game time, and the largest
// resident memory any start reached (`peak_rss_mb`).
void BM_CompletePlaythroughByTheExecutable(benchmark::State& state) {
    std::string error;
    const std::vector<fs::path> starts = RecordedStarts(error);
    if (starts.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    const fs::path save = SaveIn("/dev/shm", "story-playthrough-process");
    const Reference reference = Measure(starts, save);
    if (!reference.error.empty()) {
        state.SkipWithError(reference.error.c_str());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(save);
        state.ResumeTiming();
        for (const fs::path& script : starts) {
            if (!bench_support::GameProcess::Run(Arguments(save, script)).ok) {
                state.SkipWithError("the executable failed");
                break;
            }
        }
    }
    fs::remove_all(save);
    long peak = 0;
    for (const fs::path& script : starts) {
        const auto run = bench_support::GameProcess::RunMeasuringMemory(Arguments(save, script));
        if (!run.ok) {
            state.SkipWithError("the executable failed under peak_memory");
            break;
        }
        peak = std::max(peak, run.peakKilobytes);
    }
    fs::remove_all(save);
    state.counters["peak_rss_mb"] = static_cast<double>(peak) / 1024.0;
    state.counters["times_faster"] = benchmark::Counter(
        reference.gameSeconds * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CompletePlaythroughByTheExecutable)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
