/*
 * Runs the executable once from start to finish and hands back its exit code and everything it
 * printed. Run writes the whole input to a file first, points the child's three standard streams
 * at files in the given folder, waits for the child to end and only then reads the output files.
 * The input is therefore fixed before the start and cannot depend on an answer. The file names are
 * the same for every run, so a second run in the same folder overwrites the first, and runs at the
 * same time need separate folders.
 */
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace app_testing {

// One run of the built story_game executable: standard input from a file, standard output
// and error to files, no shell in between.
struct GameProcess {
    int exitCode = -1;
    std::string out;
    std::string err;

    static GameProcess Run(const std::vector<std::string>& args,
                           const std::filesystem::path& folder, const std::string& input = {}) {
        const auto in = folder / "stdin.txt";
        const auto outFile = folder / "stdout.txt";
        const auto errFile = folder / "stderr.txt";
        // The temporary stream closes at the end of this statement, so the input is on disk before
        // the child opens it.
        std::ofstream(in, std::ios::binary) << input;

        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 0, in.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&files, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&files, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        std::vector<std::string> argv{STORY_GAME_EXE};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> pointers;
        // The pointers are taken only once argv is complete, because a later insertion could move
        // the strings. posix_spawn needs the list to end with a null pointer.
        for (auto& arg : argv) pointers.push_back(arg.data());
        pointers.push_back(nullptr);
        pid_t pid = 0;
        const int spawned =
            posix_spawn(&pid, STORY_GAME_EXE, &files, nullptr, pointers.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        // posix_spawn returns its error number directly, and zero means success.
        if (spawned != 0) throw std::runtime_error("cannot start " STORY_GAME_EXE);
        int status = 0;
        waitpid(pid, &status, 0);

        GameProcess run;
        // A child ended by a signal has no exit code and gives -1.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = Read(outFile);
        run.err = Read(errFile);
        return run;
    }

    // A final newline adds no empty line: "a\nb\n" gives two lines.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream stream(out);
        for (std::string line; std::getline(stream, line);) lines.push_back(line);
        return lines;
    }

private:
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

}  // namespace app_testing
