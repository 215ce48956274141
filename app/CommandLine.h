#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The executable's options.
struct CommandLine {
    std::filesystem::path saveDir;
    std::filesystem::path contentDir;
    std::optional<std::filesystem::path> scriptFile;
    std::optional<std::filesystem::path> traceFile;
    bool realtime = false;
    bool help = false;

    // Empty with `error` set when the arguments are not understood.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args,
                                            std::string& error);
    static std::string Usage();
    // $XDG_DATA_HOME/story-game, else ~/.local/share/story-game, else ./save.
    static std::filesystem::path DefaultSaveDir();
};
