#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "app/ScriptRunner.h"
#include "content/ContentPack.h"
#include "shell/base/SceneNameConfig.h"
#include "shell/base/save/DataManager.h"

namespace {

// Positions in the chapter list of the sample content, as the developer panel numbers them
// (from 1). Levels 8 and 11 are left out: their hand-off would stop at the starter-pack offer.
constexpr int kJumps[] = {2, 3, 4, 5, 6, 7, 9, 10, 1, 2};

// The developer panel's entry: "03:Chapter3".
std::string Entry(const SceneNameConfig& chapters, int position) {
    char number[8];
    std::snprintf(number, sizeof number, "%02d", position);
    return std::string(number) + ":" +
           chapters.sceneNames.at(static_cast<std::size_t>(position - 1));
}

// Boot to the first chapter, then ten chapter moves through "Loading" with the developer
// panel; each chapter plays to its end.
std::string RoadScript(const SceneNameConfig& chapters) {
    std::string script = "{\"idle\":true}\n";
    for (int position : kJumps) {
        script += "{\"tap\":\"Open debug\"}\n{\"tap\":\"" + Entry(chapters, position) +
                  "\"}\n{\"idle\":true}\n";
    }
    return script;
}

// The whole run in-process on a fresh SQLite save in `root`: the front-end's script runner, the
// engine, the game and every save point. Reported as how many times faster than the game time
// it covers. On a disk each save point waits for its durable commit, which costs whatever the
// disk's flush costs; in memory the figure is the game's own.
void BM_ScriptedRoadOfTenChapterMoves(benchmark::State& state, const std::filesystem::path& root) {
    if (!std::filesystem::is_directory(root)) {
        state.SkipWithError(("no folder " + root.string()).c_str());
        return;
    }
    const auto chapters = SceneNameConfig::Load(ContentPack::DefaultDataDir() / "scene_names.json");
    if (!chapters || chapters->sceneNames.size() < 10) {
        state.SkipWithError("the sample content has fewer than ten chapters");
        return;
    }
    const std::string script = RoadScript(*chapters);
    const int lastLevel = kJumps[std::size(kJumps) - 1];
    const auto save = root / ("story-road-bench-" + std::to_string(::getpid()));
    std::ostringstream answers;
    double gameSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(save);
        answers.str({});
        state.ResumeTiming();
        GameHost::Options options;
        options.saveDir = save;
        options.clockStart = GameHost::FixedClockStart();
        std::string error;
        auto host = GameHost::Open(options, error);
        if (!host) {
            state.SkipWithError(error.c_str());
            break;
        }
        ScriptRunner runner(*host, answers);
        std::istringstream in(script);
        runner.Run(in);
        gameSeconds += host->Time();
        if (DataManager::_gameData->level != lastLevel ||
            answers.str().find("\"error\"") != std::string::npos) {
            const std::string failure = "the scripted road went wrong: " + answers.str();
            state.SkipWithError(failure.c_str());
            break;
        }
    }
    std::filesystem::remove_all(save);
    state.counters["game_s_per_run"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["times_faster"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_ScriptedRoadOfTenChapterMoves, save_on_disk,
                  std::filesystem::temp_directory_path())
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ScriptedRoadOfTenChapterMoves, save_in_memory,
                  std::filesystem::path("/dev/shm"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
