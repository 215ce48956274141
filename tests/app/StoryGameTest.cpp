/*
 * Runs the game's executable as a separate process and judges it by its exit code, its output, its
 * error text, its save folder and its trace. Each run is given a script and returns one JSON
 * answer a line, which the helpers turn into values and panel names. What passes from one run to
 * the next is in the save folder, so a test decides between a fresh start and a continued game by
 * the folder it hands over. Several tests share one script that jumps to the third chapter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameProcess.h"
#include "engine/platform/FolderLock.h"
#include "support/TempFolder.h"

namespace {

using app_testing::GameProcess;
using Json = nlohmann::ordered_json;

// Boot, the first chapter, a bad line, the developer panel's jump to the third chapter.
const char* const kRoadScript = R"({"idle":true})"
                                "\n"
                                R"({"screen":true})"
                                "\n"
                                R"({"tap":"Open debug"})"
                                "\n"
                                R"({"teleport":3})"
                                "\n"
                                R"({"tap":"03:Chapter3"})"
                                "\n"
                                R"({"idle":true})"
                                "\n"
                                R"({"screen":true})"
                                "\n"
                                R"({"records":true})"
                                "\n";

// Parsing throws on a line that is not JSON, so any stray text in the output fails the test.
std::vector<Json> Answers(const GameProcess& run) {
    std::vector<Json> answers;
    for (const std::string& line : run.Lines()) answers.push_back(Json::parse(line));
    return answers;
}

std::vector<std::string> OpenPanels(const Json& screen) {
    std::vector<std::string> panels;
    for (const Json& group : screen["groups"]) {
        if (group["panel"] == true) panels.push_back(group["name"]);
    }
    return panels;
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

class StoryGameTest : public ::testing::Test {
protected:
    // The caller owns the save folder, so that several runs can follow one another on it; the work
    // folder is shared by the runs of one test.
    GameProcess Play(const std::string& script, const testing_support::TempFolder& save) {
        return GameProcess::Run({"--save", save.Path().string()}, work.Path(), script);
    }

    testing_support::TempFolder work;
};

TEST_F(StoryGameTest, BootsIntoTheFirstChapterAndJumpsToTheThirdThroughTheDeveloperPanel) {
    testing_support::TempFolder save;
    const GameProcess run = Play(kRoadScript, save);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto answers = Answers(run);
    // The script has eight lines and each gets an answer, so answer i belongs to line i + 1. The
    // count is checked first because the fixed indexes below rely on it.
    ASSERT_EQ(answers.size(), 8u) << run.out;

    EXPECT_EQ(answers[0]["idle"], true);
    const Json& first = answers[1]["screen"];
    EXPECT_EQ(first["scene"], "Chapter1");
    const auto firstPanels = OpenPanels(first);
    for (const char* panel : {"LevelPanel", "ClothAndHandPanel", "MoneyPanel", "VolumePanel"}) {
        EXPECT_TRUE(Has(firstPanels, panel)) << panel << " in " << first.dump();
    }
    EXPECT_FALSE(Has(firstPanels, "GemCountPanel")) << "the gem counter opens from level 3 on";

    EXPECT_EQ(answers[2]["tap"], "Open debug");
    // The fourth line is the bad one. It is answered with its number, and the script goes on to
    // the jump after it.
    EXPECT_EQ(answers[3]["line"], 4);
    EXPECT_NE(answers[3]["error"].get<std::string>().find("unknown command \"teleport\""),
              std::string::npos);
    EXPECT_EQ(answers[4]["tap"], "03:Chapter3") << answers[4].dump();
    EXPECT_EQ(answers[5]["idle"], true);

    const Json& third = answers[6]["screen"];
    EXPECT_EQ(third["scene"], "Chapter3");
    EXPECT_TRUE(Has(OpenPanels(third), "GemCountPanel")) << third.dump();

    const Json& saved = answers[7]["records"]["saved"]["GameData"];
    EXPECT_EQ(saved["level"], 3);
    // The level counts from 1 and the scene index from 0, so the third chapter is saved as 3 and
    // 2.
    EXPECT_EQ(saved["sceneIndex"], 2);
}

TEST_F(StoryGameTest, TheSameScriptOnTheSameSaveGivesTheSameOutput) {
    testing_support::TempFolder save;
    testing_support::TempFolder otherSave;
    const GameProcess fresh = Play(kRoadScript, save);
    ASSERT_EQ(fresh.exitCode, 0) << fresh.err;
    EXPECT_EQ(Play(kRoadScript, otherSave).out, fresh.out);

    // Both saves now hold the same game, at the third chapter.
    std::filesystem::remove_all(otherSave.Path());
    std::filesystem::copy(save.Path(), otherSave.Path(), std::filesystem::copy_options::recursive);
    const GameProcess again = Play(kRoadScript, save);
    ASSERT_EQ(again.exitCode, 0) << again.err;
    // The second run starts from the third chapter instead of the first, so its output must
    // differ. This shows that the save is really read and that the equality below is about a
    // continued game.
    EXPECT_NE(again.out, fresh.out);
    EXPECT_EQ(Play(kRoadScript, otherSave).out, again.out);
}

TEST_F(StoryGameTest, TheTraceOfAScriptOnAFreshSaveIsTheSameEveryTime) {
    std::vector<std::string> traces;
    for (int run = 0; run < 2; ++run) {
        // A new save folder for each pass keeps the second run from continuing the first, while
        // the numbered trace names keep both traces apart in the shared work folder.
        testing_support::TempFolder save;
        const auto trace = work.Path() / ("trace" + std::to_string(run) + ".jsonl");
        const GameProcess played = GameProcess::Run(
            {"--save", save.Path().string(), "--trace", trace.string()}, work.Path(), kRoadScript);
        ASSERT_EQ(played.exitCode, 0) << played.err;
        std::ifstream in(trace);
        traces.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Requiring this entry rules out two empty traces that would compare equal, and makes sure
    // that the user id is among the things compared.
    EXPECT_NE(traces[0].find("\"kind\":\"ads.user_id\""), std::string::npos);
    EXPECT_EQ(traces[0], traces[1]);
}

TEST_F(StoryGameTest, ALaterRunGoesOnFromTheSave) {
    testing_support::TempFolder save;
    ASSERT_EQ(Play(kRoadScript, save).exitCode, 0);
    // This script makes no jump of its own, so the third chapter can come only from the save.
    const auto answers = Answers(Play(R"({"idle":true})"
                                      "\n"
                                      R"({"screen":true})"
                                      "\n",
                                      save));
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1]["screen"]["scene"], "Chapter3");
}

TEST_F(StoryGameTest, ExitCodes) {
    testing_support::TempFolder save;
    const std::string saveDir = save.Path().string();
    // Code 2 stands for options and paths that cannot be used, 1 for a content folder that cannot
    // be loaded, and 0 for a run that went through. The message is a part of the expected error
    // text.
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    };
    const auto aFile = work.Path() / "a-file";
    std::ofstream(aFile) << "not a folder";
    const auto badContent = work.Path() / "bad-content";
    // The faulty content folders are full copies with a single file replaced, so the error can
    // come from that file alone.
    std::filesystem::copy(STORY_CONTENT_DIR, badContent, std::filesystem::copy_options::recursive);
    std::ofstream(badContent / "chapters.json", std::ios::trunc) << "{";
    const auto badStore = work.Path() / "bad-store";
    std::filesystem::copy(STORY_CONTENT_DIR, badStore, std::filesystem::copy_options::recursive);
    std::ofstream(badStore / "store.json", std::ios::trunc) << R"({"products":[{"name":"A"}]})";
    // The case table keeps a pointer into this string, so it needs a name and must outlive the
    // table. The message has to give the full path and the entry at fault.
    const std::string storeProblem = (badStore / "store.json").string() + ": products[0]";
    const Case cases[] = {
        {{"--save", saveDir, "--frobnicate"}, 2, "unknown option --frobnicate"},
        {{"--save", aFile.string()}, 2, "a-file cannot be used: it is not a folder"},
        {{"--save", (aFile / "save").string()}, 2, "cannot be made"},
        {{"--save", saveDir, "--script", work.Path().string()}, 2, "cannot be read"},
        {{"--save", saveDir, "--content", badContent.string()}, 1, "chapters.json"},
        {{"--save", saveDir, "--content", badStore.string()}, 1, storeProblem.c_str()},
        {{"--save"}, 2, "--save needs a value"},
        {{"--save", saveDir, "--script", (work.Path() / "missing.jsonl").string()},
         2,
         "cannot be read"},
        {{"--save", saveDir, "--trace", (work.Path() / "no-folder" / "trace.jsonl").string()},
         2,
         "cannot be written"},
        {{"--save", saveDir, "--content", (work.Path() / "no-content").string()},
         1,
         "cannot be used"},
        {{"--save", saveDir}, 0, ""},
    };
    // The cases run in order, most of them on the same save folder. The last is an ordinary run
    // there, which shows that the refusals before it left the folder usable.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        const GameProcess run = GameProcess::Run(c.args, work.Path(),
                                                 R"({"wait":0.5})"
                                                 "\n");
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

// Two games on one save would overwrite each other's progress: the second is refused.
TEST_F(StoryGameTest, ASecondGameOnTheSameSaveFolderIsRefused) {
    testing_support::TempFolder save;
    std::unique_ptr<engine::FolderLock> first;
    std::string error;
    // The test process takes the lock itself and so plays the first game, with no need to keep a
    // second executable running.
    ASSERT_EQ(engine::FolderLock::Take(save.Path(), first, error), engine::FolderLock::Result::Held)
        << error;
    const GameProcess second = GameProcess::Run({"--save", save.Path().string()}, work.Path(),
                                                R"({"wait":0.5})"
                                                "\n");
    EXPECT_EQ(second.exitCode, 2);
    EXPECT_NE(second.err.find("is in use by another game"), std::string::npos) << second.err;
    // The refusal must come before the preferences file is made, so that the second game writes
    // none into a folder it does not hold.
    EXPECT_FALSE(std::filesystem::exists(save.Path() / "prefs.db"));
    // Dropping the lock object frees the folder, and the same command, now with an empty script,
    // must then succeed.
    first.reset();
    EXPECT_EQ(GameProcess::Run({"--save", save.Path().string()}, work.Path(), "").exitCode, 0);
}

TEST_F(StoryGameTest, TraceHoldsTheServiceCallsAsJsonLines) {
    testing_support::TempFolder save;
    const auto trace = work.Path() / "trace.jsonl";
    const GameProcess run =
        GameProcess::Run({"--save", save.Path().string(), "--trace", trace.string()}, work.Path(),
                         R"({"idle":true})"
                         "\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::ifstream in(trace);
    int lines = 0;
    bool progression = false;
    // Each line has to be a JSON object of its own with a kind. The flag stays set after the first
    // match, so the event may stand anywhere in the trace.
    for (std::string line; std::getline(in, line); ++lines) {
        const Json call = Json::parse(line);
        ASSERT_TRUE(call.contains("kind")) << line;
        progression =
            progression || call["kind"].get<std::string>().find("progression") != std::string::npos;
    }
    EXPECT_GT(lines, 0);
    EXPECT_TRUE(progression) << "the first chapter's progression-start event";
}

}  // namespace
