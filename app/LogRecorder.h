#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"

// Keeps the warnings and errors the game logs, so a script's answer can carry those of its
// command; every entry still goes on to the console it went to before. Restores that console
// when gone. Entries may arrive from any thread.
class LogRecorder {
public:
    static constexpr std::string_view kWarningPrefix = "warning: ";
    static constexpr std::string_view kErrorPrefix = "error: ";

    LogRecorder();
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    // The warnings and errors since the last call, as "warning: ..." and "error: ...".
    std::vector<std::string> Take();

private:
    std::mutex mutex_;
    std::vector<std::string> kept_;
    engine::Debug::Sink previous_;
};
