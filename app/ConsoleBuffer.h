#pragma once

#include <mutex>
#include <string>
#include <vector>

// Keeps the engine's console off the terminal while it shows the game: the lines are
// collected and handed out under each screen. Restores the standard-error console when gone.
class ConsoleBuffer {
public:
    ConsoleBuffer();
    ~ConsoleBuffer();
    ConsoleBuffer(const ConsoleBuffer&) = delete;
    ConsoleBuffer& operator=(const ConsoleBuffer&) = delete;

    // The lines logged since the last call, each with its level.
    std::vector<std::string> TakeLines();

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
};
