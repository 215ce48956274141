#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/LiveGame.h"
#include "app/PlayPolicy.h"
#include "support/TempFolder.h"

// The executable killed with SIGKILL at random moments of a played road through the chapters,
// and started again on the same save each time. The trace shows every save point's four
// records before its commit ("save.write") and whether the commit held ("save.written"), so
// after each kill the store must hold exactly the records of one save point, none older than
// the last that held before the kill. STORY_CRASH_KILLS and STORY_CRASH_SEED choose the run
// (scripts/crash_safety.sh runs the long one and prints its figures).
namespace {

using app_testing::LiveGame;
using app_testing::PlayPolicy;
using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

const char* const kRecords[] = {"GameData", "PlayerData", "RenovationData", "AllSceneData"};

long Setting(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::strtol(value, nullptr, 10) : fallback;
}

// The four records of a save point, parsed; all null before the first.
Json FromTrace(const Json& written) {
    Json records = Json::object();
    for (const char* key : kRecords) records[key] = Json::parse(written.at(key).get<std::string>());
    return records;
}

Json Fresh() {
    Json records = Json::object();
    for (const char* key : kRecords) records[key] = nullptr;
    return records;
}

// What the store may hold: the states of the save points in the order they were written,
// and the last one known to be committed.
struct SaveHistory {
    std::vector<Json> states{Fresh()};
    std::size_t committed = 0;

    // Appends the save points of one run's trace.
    void Read(const std::filesystem::path& trace) {
        std::ifstream in(trace);
        for (std::string line; std::getline(in, line);) {
            const Json call = Json::parse(line, nullptr, false);
            // The last line may be cut by the kill.
            if (call.is_discarded()) continue;
            if (call["kind"] == "save.write") states.push_back(FromTrace(call["args"]));
            if (call["kind"] == "save.written" && call["args"]["stored"] == true)
                committed = states.size() - 1;
        }
    }
    bool Pending() const { return committed + 1 < states.size(); }

    // Where the store's records are in the history: at the last committed save point or
    // after it; empty for records of no save point (a torn save) or an older one. The save
    // points written after it were never stored and are forgotten.
    std::optional<std::size_t> Find(const Json& saved) {
        for (std::size_t at = states.size(); at-- > committed;) {
            if (states[at] != saved) continue;
            states.resize(at + 1);
            committed = at;
            return at;
        }
        return std::nullopt;
    }
};

struct Figures {
    int kills = 0;
    int killsDuringCommit = 0;
    int restarts = 0;
    int savePoints = 0;
    int presses = 0;
    int level = 0;
};

class CrashSafetyTest : public ::testing::Test {
protected:
    std::vector<std::string> Args(const std::filesystem::path& trace) const {
        return {"--save", save.Path().string(), "--trace", trace.string()};
    }

    // Milliseconds from a start on a fresh save of its own to its end at once: the pace of
    // this machine (a sanitizer build on a busy one starts many times slower).
    long TimeOneStart() const {
        testing_support::TempFolder scratch;
        const auto begin = Clock::now();
        LiveGame game({"--save", scratch.Path().string()}, work / "stderr.txt");
        game.Send({{"quit", true}});
        game.Wait();
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - begin)
            .count();
    }

    testing_support::TempFolder save;
    testing_support::TempFolder work;
};

TEST_F(CrashSafetyTest, KilledAtRandomMomentsTheSaveHoldsOneWholeSavePointNeverBehindTheLast) {
    const long kills = Setting("STORY_CRASH_KILLS", 40);
    const auto seed = static_cast<std::uint64_t>(Setting("STORY_CRASH_SEED", 1));
    std::mt19937_64 random(seed);
    PlayPolicy policy(seed, PlayPolicy::Leaning::Story);
    // From the start of a run to its kill: the start-up, a save point's commit or the middle
    // of any command, on a scale that leaves a slow machine time to play past its start-up.
    std::uniform_int_distribution<long> lifetime(0, 600 + 2 * TimeOneStart());
    SaveHistory history;
    Figures figures;
    std::vector<std::string> startLog;
    bool firstStart = true;

    // Each run: the restart's look at the store, then play until the kill.
    for (long run = 0; run <= kills; ++run) {
        const bool last = run == kills;
        const auto trace = work / ("trace-" + std::to_string(run) + ".jsonl");
        const auto deadline = Clock::now() + std::chrono::milliseconds(lifetime(random));
        LiveGame game(Args(trace), work / "stderr.txt");
        const auto answer = last ? game.Ask({{"records", true}}) : [&] {
            game.Send({{"records", true}});
            return game.Answer(deadline);
        }();
        if (answer) {
            ++figures.restarts;
            const Json& records = (*answer)["records"];
            EXPECT_EQ(records["saving"], "on") << "run " << run << ": the store does not open";
            const Json& saved = records["saved"];
            for (const char* key : kRecords) {
                EXPECT_TRUE(saved[key].is_object() || saved[key].is_null())
                    << "run " << run << ": " << key << " does not parse: " << saved[key].dump();
            }
            const auto at = history.Find(saved);
            ASSERT_TRUE(at.has_value())
                << "run " << run << ": the store holds the records of no save point at or after "
                << "the last committed one (" << history.committed << " of "
                << history.states.size() << "): " << saved.dump();
            // The start-up says the same each time: nothing about a damaged or lost save.
            std::vector<std::string> log = (*answer)["log"];
            if (firstStart) startLog = log;
            EXPECT_EQ(log, startLog) << "run " << run;
            firstStart = false;
            if (saved["GameData"].is_object()) figures.level = saved["GameData"]["level"];
        }
        if (last) break;
        // Play on toward the story's end until the kill.
        while (answer && Clock::now() < deadline) {
            if (!game.Send({{"idle", true}}) || !game.Answer(deadline)) break;
            if (!game.Send({{"screen", true}})) break;
            const auto screen = game.Answer(deadline);
            if (!screen) break;
            const auto buttons = PlayPolicy::Buttons((*screen)["screen"]);
            // A game's world half the time it shows one, else a button.
            const bool world = !(*screen)["screen"].value("world", Json::array()).empty();
            const PlayPolicy::Button* button =
                world && std::uniform_int_distribution<int>(0, 1)(random) == 0 ? nullptr
                                                                              : policy.Pick(buttons);
            const Json press = button != nullptr ? Json{{"tap", button->path}}
                                                 : policy.Gesture((*screen)["screen"]);
            if (!game.Send(press) || !game.Answer(deadline)) break;
            ++figures.presses;
        }
        game.Kill();
        ++figures.kills;
        const std::size_t before = history.states.size();
        history.Read(trace);
        figures.savePoints += static_cast<int>(history.states.size() - before);
        if (history.Pending()) ++figures.killsDuringCommit;
    }
    std::cout << "crash safety, seed " << seed << ": " << figures.kills << " kills ("
              << figures.killsDuringCommit << " between a save point's write and its commit), "
              << figures.restarts << " restarts checked, " << figures.savePoints
              << " save points written, " << figures.presses << " presses, level "
              << figures.level << " reached\n";
    EXPECT_GT(figures.savePoints, 0);
    EXPECT_GT(figures.level, 1) << "the road went nowhere";
}

}  // namespace
