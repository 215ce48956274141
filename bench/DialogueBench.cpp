#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocationCounter.h"
#include "engine/dialogue/DialogueDatabaseLoader.h"
#include "engine/dialogue/DialogueManager.h"
#include "engine/dialogueui/DialogueDriver.h"
#include "engine/dialogueui/StandardDialogueUIBuilder.h"
#include "engine/ui/Shadow.h"
#include "story/ResponseTemplates.h"
#include "story/StandardUIMenuPanel.h"
#include "story/StandardUIResponseButton.h"
#include "story/StandardUIResponseButtonColor.h"
#include "story/StandardUIResponseButton_AD.h"
#include "story/StandardUIResponseButton_Gem.h"
#include "support/TestEngine.h"

namespace {

// 100 conversations of 100 entries, shaped like the chapters: lines in two languages, every
// tenth a menu of three choices (plain, advertisement, gem in a picked colour) that rejoin,
// a condition on one link and a script on one choice of each menu.
std::string TenThousandEntries() {
    std::string json =
        R"({"variables": {"trust": 0}, "actors": [)"
        R"({"id": 1, "name": {"default": "莉蕾", "en": "Lirae", "th": "ลิเร"}, "player": true},)"
        R"({"id": 2, "name": {"default": "Adrian", "th": "เอเดรียน"}}], "conversations": [)";
    for (int c = 1; c <= 100; ++c) {
        if (c > 1) json += ",";
        json += R"({"id": )" + std::to_string(c) + R"(, "title": "Chapter )" + std::to_string(c) +
                R"(", "actor": 2, "conversant": 1, "entries": [)";
        for (int e = 0; e < 100; e += 10) {
            const std::string id = std::to_string(e);
            const std::string next = std::to_string(e + 10 < 100 ? e + 10 : 0);
            const auto entry = [&](int offset) { return std::to_string(e + offset); };
            if (e > 0) json += ",";
            for (int line = 0; line < 5; ++line) {
                json +=
                    R"({"id": )" + entry(line) + R"(, "text": {"default": "A line of the story, )" +
                    entry(line) + R"(.", "th": "บรรทัดหนึ่งของเรื่อง"}, "links": [)" +
                    (line < 4 ? entry(line + 1) : entry(5) + ", " + entry(6) + ", " + entry(7)) +
                    "]},";
            }
            json += R"({"id": )" + entry(5) +
                    R"(, "actor": 1, "text": "Plain choice", "links": [)" + entry(8) +
                    R"(], "script": "Variable[\"trust\"] = Variable[\"trust\"] + 1"},)";
            json += R"({"id": )" + entry(6) +
                    R"(, "actor": 1, "text": "Advertisement choice", "links": [)" + entry(8) +
                    R"(], "fields": [{"title": "ShowAD", "value": ""}]},)";
            json +=
                R"({"id": )" + entry(7) + R"(, "actor": 1, "text": "Gem choice", "links": [)" +
                entry(8) +
                R"(], "fields": [{"title": "ButtonColor", "value": "3"}, {"title": "ShowGem", "value": "12"}]},)";
            json += R"({"id": )" + entry(8) + R"(, "text": "They meet again.", "links": [{"to": )" +
                    entry(9) + R"(, "condition": "Variable[\"trust\"] >= 0"}]},)";
            json += R"({"id": )" + entry(9) + R"(, "text": "And go on.", "links": [)" + next + "]}";
        }
        json += "]}";
    }
    return json + "]}";
}

// Counts the heap allocations of a load, the database's release included.
void BM_LoadConversationDatabaseOfTenThousandEntries(benchmark::State& state) {
    const std::string json = TenThousandEntries();
    const std::uint64_t before = bench_support::Allocations();
    for (auto _ : state) {
        auto result = engine::DialogueDatabaseLoader::LoadText(json, "bench.json");
        if (!result) state.SkipWithError(result.errors.front().c_str());
        benchmark::DoNotOptimize(result.database);
    }
    state.counters["allocations_per_load"] =
        static_cast<double>(bench_support::Allocations() - before) /
        static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_LoadConversationDatabaseOfTenThousandEntries)->Unit(benchmark::kMillisecond);

constexpr const char* kLoop = R"({
  "actors": [{"id": 1, "name": "Lirae", "player": true}, {"id": 2, "name": "Adrian"}],
  "conversations": [{"id": 1, "title": "Loop", "actor": 2, "conversant": 1, "entries": [
    {"id": 0, "links": [1]},
    {"id": 1, "text": "Which one?", "links": [2, 3, 4]},
    {"id": 2, "actor": 1, "text": "Plain", "links": [1]},
    {"id": 3, "actor": 1, "text": "Advertisement", "fields": [{"title": "ShowAD", "value": ""}], "links": [1]},
    {"id": 4, "actor": 1, "text": "Gem", "fields": [{"title": "ShowGem", "value": "7"}], "links": [1]}
  ]}]
})";

// The loop conversation on the game's standard interface and menu, started at its line.
void StartLoop(testing_support::TestEngine& engine) {
    engine::DialogueManager::SetDatabase(
        engine::DialogueDatabaseLoader::LoadText(kLoop, "loop.json").database);
    StandardUIMenuPanel* menu = story_testing::BuildGameMenu();
    menu->gameObject().AddComponent<StandardUIResponseButtonColor>()->buttonColors = {
        {{0.2f, 0.3f, 0.6f, 1}, {0, 0, 0, 0.5f}},
        {{0.2f, 0.6f, 0.3f, 1}, {0, 0, 0, 0.5f}},
        {{0.5f, 0.3f, 0.7f, 1}, {0, 0, 0, 0.5f}}};
    engine.Step();
    engine::DialogueManager::StartConversation("Loop");
}

// One turn of a chapter: the line is continued, the menu of a plain, an advertisement and a
// gem choice is built (buttons from the pool, coloured, priced), and the plain one is taken,
// which shows the next line.
void BM_AdvanceOneLineAndItsMenuOfThreeResponses(benchmark::State& state) {
    testing_support::TestEngine engine;
    StartLoop(engine);
    for (auto _ : state) {
        if (!engine::DialogueDriver::Continue() || !engine::DialogueDriver::Choose(0)) {
            state.SkipWithError("the conversation did not advance");
            break;
        }
    }
}
BENCHMARK(BM_AdvanceOneLineAndItsMenuOfThreeResponses)->Unit(benchmark::kMicrosecond);

// Frames of a running conversation: in one the line is continued and the menu shown, in the
// next the plain response is taken and the line shown again. Counts the heap allocations of a
// frame (the bar is a handful).
void BM_RunningConversationFrame(benchmark::State& state) {
    testing_support::TestEngine engine;
    StartLoop(engine);
    engine.Step();
    const std::uint64_t before = bench_support::Allocations();
    for (auto _ : state) {
        if (!engine::DialogueDriver::Continue()) {
            state.SkipWithError("the conversation did not advance");
            break;
        }
        engine.Step();
        if (!engine::DialogueDriver::Choose(0)) {
            state.SkipWithError("the conversation did not advance");
            break;
        }
        engine.Step();
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(bench_support::Allocations() - before) /
        static_cast<double>(2 * state.iterations());
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_RunningConversationFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
