#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <csignal>
#include <string>
#include <vector>

extern char** environ;

namespace app_testing {

// The built story_game executable in script mode, driven one command at a time through pipes:
// the next command can depend on the last answer, and the process can be killed at any moment.
// Standard error goes to a file.
class LiveGame {
public:
    using Json = nlohmann::ordered_json;

    LiveGame(const std::vector<std::string>& args, const std::filesystem::path& errFile) {
        // A game that died must not take the test with it on the next write.
        ::signal(SIGPIPE, SIG_IGN);
        int in[2];
        int out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, in[0], 0);
        posix_spawn_file_actions_adddup2(&files, out[1], 1);
        posix_spawn_file_actions_addopen(&files, 2, errFile.c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0644);
        std::vector<std::string> argv{STORY_GAME_EXE};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> pointers;
        for (auto& arg : argv) pointers.push_back(arg.data());
        pointers.push_back(nullptr);
        const int spawned =
            posix_spawn(&pid_, STORY_GAME_EXE, &files, nullptr, pointers.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        ::close(in[0]);
        ::close(out[1]);
        toGame_ = in[1];
        fromGame_ = out[0];
        if (spawned != 0) {
            pid_ = 0;
            throw std::runtime_error("cannot start " STORY_GAME_EXE);
        }
    }
    ~LiveGame() {
        if (pid_ != 0) Kill();
        ::close(toGame_);
        ::close(fromGame_);
    }
    LiveGame(const LiveGame&) = delete;
    LiveGame& operator=(const LiveGame&) = delete;

    // Sends one command without waiting for its answer.
    // False when the game no longer reads.
    bool Send(const Json& command) {
        const std::string line = command.dump() + "\n";
        std::size_t written = 0;
        while (written < line.size()) {
            const ssize_t n = ::write(toGame_, line.data() + written, line.size() - written);
            if (n <= 0) return false;
            written += static_cast<std::size_t>(n);
        }
        return true;
    }
    // The next answer; empty when the game ended or gave none by `deadline`.
    std::optional<Json> Answer(std::chrono::steady_clock::time_point deadline =
                                   std::chrono::steady_clock::now() + std::chrono::seconds(60)) {
        for (;;) {
            const auto end = buffer_.find('\n');
            if (end != std::string::npos) {
                const std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return Json::parse(line);
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd ready{fromGame_, POLLIN, 0};
            if (left.count() < 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0)
                return std::nullopt;
            char chunk[65536];
            const ssize_t n = ::read(fromGame_, chunk, sizeof chunk);
            if (n <= 0) return std::nullopt;
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }
    std::optional<Json> Ask(const Json& command) {
        if (!Send(command)) return std::nullopt;
        return Answer();
    }
    bool Running() const { return pid_ != 0; }

    // SIGKILL: no shutdown of any kind.
    void Kill() {
        ::kill(pid_, SIGKILL);
        Wait();
    }
    // The exit code; -1 when killed by a signal.
    int Wait() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = 0;
    int toGame_ = -1;
    int fromGame_ = -1;
    std::string buffer_;
};

}  // namespace app_testing
