#include "app/Session.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "app/GameHost.h"
#include "app/InteractiveLoop.h"
#include "app/LogRecorder.h"
#include "app/ScriptRunner.h"
#include "engine/platform/FolderLock.h"
#include "engine/sdk/Trace.h"

namespace {

// Switches the trace off when the run ends, closing its file.
struct TraceScope {
    ~TraceScope() { engine::Trace::SetSink({}); }
};

// Empty when the save folder is there or could be made; else why it cannot be used.
std::string SaveFolderProblem(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return {};
    if (std::filesystem::exists(folder, error)) return "it is not a folder";
    std::filesystem::create_directories(folder, error);
    return error ? "it cannot be made (" + error.message() + ")" : std::string();
}

}  // namespace

int Session::Run() {
    if (const std::string problem = SaveFolderProblem(line_.saveDir); !problem.empty()) {
        std::fprintf(stderr,
                     "story_game: the save folder %s cannot be used: %s; name another with "
                     "--save DIR\n",
                     line_.saveDir.c_str(), problem.c_str());
        return 2;
    }
    std::ifstream scriptFile;
    if (line_.scriptFile) {
        // A folder opens as a stream that reads nothing.
        if (!std::filesystem::is_directory(*line_.scriptFile))
            scriptFile.open(*line_.scriptFile, std::ios::binary);
        if (!scriptFile.is_open() || !scriptFile) {
            std::fprintf(stderr, "story_game: the script %s cannot be read\n",
                         line_.scriptFile->c_str());
            return 2;
        }
    }
    TraceScope traceScope;
    if (line_.traceFile && !engine::Trace::WriteToFile(*line_.traceFile)) {
        std::fprintf(stderr, "story_game: the trace file %s cannot be written\n",
                     line_.traceFile->c_str());
        return 2;
    }
    const bool scripted = line_.scriptFile || ::isatty(STDIN_FILENO) == 0;

    // Two games on one save would each overwrite the other's progress at their save points.
    std::error_code ignored;
    std::filesystem::create_directories(line_.saveDir, ignored);
    std::unique_ptr<engine::FolderLock> saveLock;
    std::string lockError;
    if (engine::FolderLock::Take(line_.saveDir, saveLock, lockError) ==
        engine::FolderLock::Result::Taken) {
        std::fprintf(stderr,
                     "story_game: the save folder %s is in use by another game; close it, or "
                     "give this one another folder with --save\n",
                     line_.saveDir.c_str());
        return 2;
    }

    GameHost::Options options;
    options.saveDir = line_.saveDir;
    options.contentDir = line_.contentDir;
    options.realtime = line_.realtime;
    // A script replays the same run every time.
    options.repeatable = scripted;
    // From the start, so the first answer carries what the start-up logged.
    std::optional<LogRecorder> log;
    if (scripted) log.emplace();
    std::string error;
    auto host = GameHost::Open(options, error);
    if (!host) {
        std::fprintf(stderr, "story_game: %s\n", error.c_str());
        return 1;
    }
    if (scripted) {
        ScriptRunner runner(*host, std::cout, &*log);
        return runner.Run(line_.scriptFile ? static_cast<std::istream&>(scriptFile) : std::cin);
    }
    InteractiveLoop loop(*host, std::cin, std::cout, STDIN_FILENO);
    return loop.Run();
}
