/*
 * Starts the game as a child process, waits for it to end and turns its exit code into a result. A
 * plain run discards the output, while a measuring run puts a second program in front and reads a
 * number from its output through a pipe.
 */
#include "bench/GameProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

extern char** environ;

namespace bench_support {

namespace {

// Runs `program` with `args` and standard output to `out`, standard error to nowhere: the exit
// code, or -1 when it could not be run or ended by a signal.
int Spawn(std::vector<std::string> args, const std::vector<std::string>& front, int out) {
    // The insert comes first because argv holds pointers into these strings, which a later insert
    // could leave dangling.
    args.insert(args.begin(), front.begin(), front.end());
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (out >= 0) {
        posix_spawn_file_actions_adddup2(&actions, out, 1);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must go, or the pipe's reader would never reach end of
    // file.
    if (out >= 0) ::close(out);
    if (failed != 0) return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace

GameProcess GameProcess::Run(const std::vector<std::string>& args) {
    GameProcess run;
    run.ok = Spawn(args, {STORY_GAME}, -1) == 0;
    return run;
}

GameProcess GameProcess::RunMeasuringMemory(const std::vector<std::string>& args) {
    GameProcess run;
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) return run;
    // The child has ended before reading starts, so its output has to fit in the pipe's buffer.
    const int code = Spawn(args, {STORY_PEAK_MEMORY, STORY_GAME}, pipe[1]);
    std::string figure;
    char buffer[64];
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;) figure.append(buffer, got);
    ::close(pipe[0]);
    run.ok = code == 0;
    run.peakKilobytes = std::strtol(figure.c_str(), nullptr, 10);
    return run;
}

}  // namespace bench_support
