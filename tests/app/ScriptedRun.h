#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "app/GameProcess.h"
#include "shell/scenes/LoadingScene.h"
#include "support/TempFolder.h"

// Writing a script of the executable and reading its answers.
namespace app_testing {

using Json = nlohmann::ordered_json;

constexpr const char* kContinue = "Dialogue UI/Panels/Subtitle Panel/Continue Button";
// By path, as its caption is in the phone's language.
constexpr const char* kOpenDebug = "Overlay/DebugPanel/OpenDebugButton";

// A scene of the sample content's chapter list as the developer panel offers it: its entry
// ("16:Chapter15") and the level a jump there sets. None when the list has no such scene.
struct ChapterEntry {
    std::string label;
    int level = 0;
};
inline ChapterEntry EntryOf(const std::string& scene) {
    std::ifstream file(std::string(STORY_CONTENT_DIR) + "/scene_names.json");
    const Json names = Json::parse(file)["sceneNames"];
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] != scene) continue;
        const int level = static_cast<int>(i) + 1;
        char number[16];
        std::snprintf(number, sizeof number, "%02d:", level);
        return {number + scene, level};
    }
    ADD_FAILURE() << "no chapter " << scene << " in the sample content";
    return {};
}

// A script of the executable, one command a line; `Mark` names the answer of the next line.
class Script {
public:
    void Add(const Json& command) { lines_.push_back(command.dump()); }
    void Idle() { Add({{"idle", true}}); }
    void Tap(const std::string& pathOrLabel) {
        Idle();
        Add({{"tap", pathOrLabel}});
    }
    void Continue(int lines) {
        for (int i = 0; i < lines; ++i) Tap(kContinue);
    }
    // To that chapter through the developer panel; on levels 8, 11, 14... the loading scene
    // offers the starter pack first, which is declined.
    void JumpTo(const std::string& scene) {
        const ChapterEntry entry = EntryOf(scene);
        Tap(kOpenDebug);
        Tap(entry.label);
        if (LoadingScene::IsStarterPackLevel(entry.level)) {
            Tap("Overlay/StarterPackPanel/NoThanksButton");
        }
    }
    void Mark(const std::string& name) { marks_.push_back({name, lines_.size()}); }
    // Once the game waits for the player; `settle` false: at once.
    void Screen(const std::string& name, bool settle = true) {
        if (settle) Idle();
        Mark(name);
        Add({{"screen", true}});
    }

    std::string Text() const {
        std::string text;
        for (const auto& line : lines_) text += line + "\n";
        return text;
    }
    std::size_t Size() const { return lines_.size(); }
    // The answer number of the marked line.
    std::size_t Line(const std::string& name) const {
        for (const auto& [mark, line] : marks_) {
            if (mark == name) return line;
        }
        ADD_FAILURE() << "no line marked " << name;
        return 0;
    }

private:
    std::vector<std::string> lines_;
    std::vector<std::pair<std::string, std::size_t>> marks_;
};

// The labels of the groups whose name starts with `group`, a control's further texts after "|".
inline std::vector<std::string> Labels(const Json& screen, const std::string& group) {
    std::vector<std::string> labels;
    for (const Json& entry : screen["groups"]) {
        if (entry["name"].get<std::string>().rfind(group, 0) != 0) continue;
        for (const Json& item : entry["items"]) {
            std::string label = item["label"];
            for (const Json& text : item.value("texts", Json::array()))
                label += " | " + text.get<std::string>();
            labels.push_back(label);
        }
    }
    return labels;
}

inline bool Shows(const Json& screen, const std::string& group) {
    for (const Json& entry : screen["groups"]) {
        if (entry["name"] == group) return true;
    }
    return false;
}

inline std::vector<Json> Traced(const testing_support::TempFolder& folder,
                                const std::string& kind) {
    std::vector<Json> calls;
    std::ifstream in(folder / "trace.jsonl");
    for (std::string line; std::getline(in, line);) {
        Json call = Json::parse(line);
        if (call["kind"] == kind) calls.push_back(std::move(call["args"]));
    }
    return calls;
}

// Runs scripts of the executable over one save folder, with the trace in a work folder.
class ScriptedRunTest : public ::testing::Test {
protected:
    // Every answer, each checked not to be an error.
    std::vector<Json> Play(const Script& script, const std::vector<std::string>& extra = {}) {
        std::vector<std::string> args{"--save", save.Path().string(), "--trace",
                                      (work / "trace.jsonl").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        const GameProcess run = GameProcess::Run(args, work.Path(), script.Text());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        std::vector<Json> answers;
        for (const std::string& line : run.Lines()) answers.push_back(Json::parse(line));
        for (const Json& answer : answers) EXPECT_FALSE(answer.contains("error")) << answer.dump();
        return answers;
    }

    testing_support::TempFolder save;
    testing_support::TempFolder work;
};

}  // namespace app_testing
