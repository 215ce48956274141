#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "app/ScriptRunner.h"
#include "bench/DiskSync.h"
#include "bench/GameProcess.h"
#include "bench/OfflineCatalogue.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kContinue = "Dialogue UI/Panels/Subtitle Panel/Continue Button";
constexpr const char* kCollect = "Overlay/GameWinsPanle/ContinueButton";
constexpr const char* kFiveFold = "Overlay/GameWinsPanle/ADButton";
constexpr const char* kNoRenovation = "Overlay/GoRenovationPanel/SkipButton";
constexpr const char* kNoStarterPack = "Overlay/StarterPackPanel/NoThanksButton";

// How a player goes through one chapter of the sample content: what comes before its
// conversation (an offer, a dress-up, a mini-game), the lines before the menu, the first free
// choice, the lines after it, then the buttons that lead on to the next chapter. A step is a
// button's path or label to tap, or script commands of their own (a gesture and what follows
// it at once) when it starts with '{'; the game settles before each step.
struct Chapter {
    std::vector<std::string> before;
    int linesBefore;
    const char* choice;
    int linesAfter;
    std::vector<std::string> onward;
};

const std::vector<Chapter>& SampleChapters() {
    static const std::vector<Chapter> chapters = {
        {{}, 3, "1. I will find one myself, thanks.", 2, {kCollect}},
        {{}, 3, "1. Get to work right away.", 2, {kCollect}},
        {{}, 3, "1. Smile and walk away.", 2, {kCollect}},
        // Level 4 asks for a review: five stars, then "Not now".
        {{},
         3,
         "1. Promise to pay on Friday.",
         2,
         {"Overlay/AppStoreReviewPanel/ScoringPanel/Star[4]/Image",
          "Overlay/AppStoreReviewPanel/FullMarksPanel/NotNowButton", kCollect}},
        // The puppy left at the shelter; from the five-fold reward on, every chapter's end
        // offers the renovation, which is skipped.
        {{}, 2, "2. Take it to the shelter.", 1, {kFiveFold, kNoRenovation}},
        {{}, 3, "1. Let her have it.", 2, {kCollect, kNoRenovation}},
        {{}, 3, "1. Sit with him until morning.", 2, {kCollect, kNoRenovation}},
        // Level 8: the starter pack on the loading screen and in the chapter, then the
        // interview's free outfit.
        {{kNoStarterPack, kNoStarterPack, "InterviewDress/InterviewDressPanel/Outfit1",
          "InterviewDress/InterviewDressPanel/NextButton"},
         2,
         "1. Tell her the plain truth.",
         2,
         {kCollect, kNoRenovation}},
        {{"Overlay/ChangeClothesPanel/OutfitPanel/Slot0",
          "Overlay/ChangeClothesPanel/OutfitPanel/NextButton",
          "Overlay/ChangeClothesPanel/HaircutPanel/Slot0",
          "Overlay/ChangeClothesPanel/HaircutPanel/NextButton",
          "Overlay/ChangeClothesPanel/HaircutColorPanel/Slot0",
          "Overlay/ChangeClothesPanel/HaircutColorPanel/NextButton"},
         3,
         "1. Read them together.",
         2,
         {kCollect, kNoRenovation, kNoStarterPack}},
        // The meeting dress-up, the first choice of each step.
        {{"MeetingDress/OutfitStep/Slot1", "MeetingDress/OutfitStep/NextButton",
          "MeetingDress/HaircutStep/Slot1", "MeetingDress/HaircutStep/NextButton",
          "MeetingDress/HaircutColorStep/Slot1", "MeetingDress/HaircutColorStep/NextButton",
          "MeetingDress/MakeupStep/Slot1", "MeetingDress/MakeupStep/NextButton",
          "MeetingDress/NecklaceStep/NextButton"},
         0,
         nullptr,
         0,
         {kFiveFold, kNoRenovation, kNoStarterPack}},
        // The mini-games: one folder moved, then skipped; one thing tidied, then skipped; the
        // chart held up to its end line.
        {{R"({"gesture":"drag","from":"Folder 1","to":[420,1076],"seconds":0.5})" "\n"
          R"({"wait":6})" "\n"
          R"({"gesture":"tap","at":"Skip"})"},
         0,
         nullptr,
         0,
         {kCollect, kNoRenovation}},
        {{R"({"gesture":"tap","at":"Paper 1"})", R"({"gesture":"tap","at":"Skip"})"},
         0,
         nullptr,
         0,
         {kCollect, kNoRenovation}},
        {{R"({"gesture":"press","at":[540,960]})" "\n"
          R"({"gesture":"release"})" "\n"
          R"({"gesture":"hold","at":[540,960],"seconds":13})"},
         0,
         nullptr,
         0,
         {kCollect, kNoRenovation, kNoStarterPack}},
        // The injured arm: three taps on the bullet, the wound rubbed, the bandage held.
        {{R"({"gesture":"tap","at":"Bullet"})" "\n"
          R"({"wait":0.2})" "\n"
          R"({"gesture":"tap","at":"Bullet"})" "\n"
          R"({"wait":0.2})" "\n"
          R"({"gesture":"tap","at":"Bullet"})" "\n"
          R"({"wait":0.6})" "\n"
          R"({"gesture":"rub","at":"Wound","seconds":1.5})" "\n"
          R"({"wait":0.8})" "\n"
          R"({"gesture":"hold","at":[540,300],"seconds":1.1})"},
         0,
         nullptr,
         0,
         {kCollect, kNoRenovation}},
        // The charity auction bid to its limit, the smaller raise every turn.
        {{R"({"gesture":"tap","at":"350M"})" "\n"
          R"({"wait":1.2})",
          R"({"gesture":"tap","at":"950M"})", R"({"gesture":"tap","at":"2000M"})",
          R"({"gesture":"tap","at":"3500M"})",
          R"({"gesture":"tap","at":"5000M"})" "\n"
          R"({"wait":3.7})"},
         0,
         nullptr,
         0,
         {kFiveFold, kNoRenovation}},
        // The makeup, spot by spot, then the chooser: the makeup for an advertisement.
        {{"MakeupChoice/MakeupButton",
          R"({"gesture":"tap","at":"Hair"})" "\n"
          R"({"gesture":"tap","at":"Chin"})" "\n"
          R"({"gesture":"tap","at":"Left cheek"})" "\n"
          R"({"gesture":"tap","at":"Forehead"})" "\n"
          R"({"gesture":"tap","at":"Right cheek"})",
          "Overlay/ChangeClothesPanel/MakeupPanel/Slot1",
          "Overlay/ChangeClothesPanel/MakeupPanel/NextButton",
          "Overlay/ChangeClothesPanel/NecklacePanel/NextButton"},
         0,
         nullptr,
         0,
         {kCollect, kNoRenovation, kNoStarterPack}},
    };
    return chapters;
}

// Every chapter of the sample content played through, from a fresh start to the end-of-content
// screen, as script commands.
std::string FullPlayScript() {
    std::string script;
    auto step = [&script](const std::string& what) {
        script += "{\"idle\":true}\n";
        script += what.front() == '{' ? what + "\n" : "{\"tap\":\"" + what + "\"}\n";
    };
    for (const Chapter& chapter : SampleChapters()) {
        for (const std::string& before : chapter.before) step(before);
        for (int i = 0; i < chapter.linesBefore; ++i) step(kContinue);
        if (chapter.choice != nullptr) step(chapter.choice);
        for (int i = 0; i < chapter.linesAfter; ++i) step(kContinue);
        for (const std::string& button : chapter.onward) step(button);
    }
    return script + "{\"idle\":true}\n";
}

struct Run {
    double gameSeconds = 0;
    std::string error;
};

// One run of a script in-process on a fresh save in the folder `save`.
Run PlayInProcess(const fs::path& save, const std::string& script) {
    fs::remove_all(save);
    GameHost::Options options;
    options.saveDir = save;
    options.clockStart = GameHost::FixedClockStart();
    Run run;
    auto host = GameHost::Open(options, run.error);
    if (!host) return run;
    std::ostringstream answers;
    ScriptRunner runner(*host, answers);
    std::istringstream in(script);
    runner.Run(in);
    run.gameSeconds = host->Time();
    if (answers.str().find("\"error\"") != std::string::npos) {
        run.error = "the scripted play went wrong: " + answers.str();
    }
    return run;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

fs::path SaveIn(const fs::path& root, const char* name) {
    return root / (std::string(name) + "-" + std::to_string(::getpid()));
}

// The whole game in-process: the front-end's script runner, the engine, the game and every
// save point, as many times faster than the game time it covers. On a disk each save point
// waits for its durable commit; the bar there is the disk itself: the run at most 1.5 x (its
// syncs x one raw durable write on that disk) plus the run in memory, measured in the same
// run (`disk_bar`, at most 1).
void BM_FullScriptedPlayOfTheSampleChapters(benchmark::State& state, const fs::path& root,
                                            bool onDisk) {
    bench_support::PointTheCatalogueAtAClosedPort();
    const std::string script = FullPlayScript();
    const fs::path save = SaveIn(root, "story-full-play");
    double gameSeconds = 0;
    double wallSeconds = 0;
    std::uint64_t syncs = 0;
    for (auto _ : state) {
        const std::uint64_t syncsBefore = bench_support::Syncs();
        const auto start = std::chrono::steady_clock::now();
        const Run run = PlayInProcess(save, script);
        wallSeconds += SecondsSince(start);
        syncs += bench_support::Syncs() - syncsBefore;
        if (!run.error.empty()) {
            state.SkipWithError(run.error.c_str());
            break;
        }
        gameSeconds += run.gameSeconds;
    }
    fs::remove_all(save);
    const double runs = static_cast<double>(state.iterations());
    state.counters["game_s_per_run"] = gameSeconds / runs;
    state.counters["syncs_per_run"] = static_cast<double>(syncs) / runs;
    state.counters["times_faster"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    if (!onDisk) return;
    const fs::path memory = SaveIn("/dev/shm", "story-full-play-memory");
    const auto start = std::chrono::steady_clock::now();
    PlayInProcess(memory, script);
    const double inMemory = SecondsSince(start);
    fs::remove_all(memory);
    const double durableWrite = bench_support::DurableWriteSeconds(root, 4096);
    state.counters["durable_write_us"] = durableWrite * 1e6;
    state.counters["disk_bar"] =
        (wallSeconds / runs) /
        (1.5 * (static_cast<double>(syncs) / runs) * durableWrite + inMemory);
}
BENCHMARK_CAPTURE(BM_FullScriptedPlayOfTheSampleChapters, save_in_memory, fs::path("/dev/shm"),
                  false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_FullScriptedPlayOfTheSampleChapters, save_on_disk, fs::temp_directory_path(),
                  true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

bool RunGame(const std::vector<std::string>& args) {
    return bench_support::GameProcess::Run(args).ok;
}

fs::path WriteScript(const std::string& text, const char* name) {
    const fs::path file = SaveIn("/dev/shm", name);
    std::ofstream(file) << text;
    return file;
}

// The same play by the executable, a process a run (its start, the dynamic linker, the
// content's loading and its end included), save in memory.
void BM_FullScriptedPlayWholeProcess(benchmark::State& state) {
    bench_support::PointTheCatalogueAtAClosedPort();
    const std::string text = FullPlayScript();
    const fs::path save = SaveIn("/dev/shm", "story-full-play-process");
    const Run reference = PlayInProcess(save, text);
    if (!reference.error.empty()) {
        state.SkipWithError(reference.error.c_str());
        return;
    }
    const fs::path script = WriteScript(text, "story-full-play-script");
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(save);
        state.ResumeTiming();
        if (!RunGame({"--save", save.string(), "--script", script.string()})) {
            state.SkipWithError("the executable failed");
            break;
        }
    }
    fs::remove_all(save);
    fs::remove(script);
    state.counters["times_faster"] =
        benchmark::Counter(reference.gameSeconds * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FullScriptedPlayWholeProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

// From the start of the executable to its first screen that waits for the player (the first
// chapter's first line), on a save that exists: a process a run.
void BM_StartToFirstWaitingScreen(benchmark::State& state) {
    const fs::path save = SaveIn(fs::temp_directory_path(), "story-first-screen");
    const fs::path script = WriteScript("{\"idle\":true}\n", "story-first-screen-script");
    fs::remove_all(save);
    if (!RunGame({"--save", save.string(), "--script", script.string()})) {
        state.SkipWithError("the executable failed");
        return;
    }
    for (auto _ : state) {
        if (!RunGame({"--save", save.string(), "--script", script.string()})) {
            state.SkipWithError("the executable failed");
            break;
        }
    }
    fs::remove_all(save);
    fs::remove(script);
}
BENCHMARK(BM_StartToFirstWaitingScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

// The durable writes a fresh save pays before its first waiting screen, in-process on disk.
void BM_FreshSaveToFirstWaitingScreen(benchmark::State& state) {
    const fs::path save = SaveIn(fs::temp_directory_path(), "story-fresh-save");
    std::uint64_t syncs = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench_support::Syncs();
        const Run run = PlayInProcess(save, "{\"idle\":true}\n");
        syncs += bench_support::Syncs() - before;
        if (!run.error.empty()) {
            state.SkipWithError(run.error.c_str());
            break;
        }
    }
    fs::remove_all(save);
    state.counters["syncs_per_run"] =
        static_cast<double>(syncs) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FreshSaveToFirstWaitingScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
