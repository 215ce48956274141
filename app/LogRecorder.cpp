/*
 * Puts its own sink in front of the engine's current one. The sink copies each entry above Info
 * into kept_ under the mutex until Take empties it.
 */
#include "app/LogRecorder.h"

#include <utility>

LogRecorder::LogRecorder() : previous_(engine::Debug::CurrentSink()) {
    engine::Debug::SetSink([this](const engine::LogEntry& entry) {
        if (entry.level != engine::LogLevel::Info) {
            const std::string_view level =
                entry.level == engine::LogLevel::Error ? kErrorPrefix : kWarningPrefix;
            std::lock_guard lock(mutex_);
            kept_.push_back(std::string(level) + entry.text);
        }
        // The lock ended with the block above, so the earlier sink may log again without
        // deadlocking on mutex_.
        if (previous_)
            previous_(entry);
        else
            engine::Debug::WriteToStandardError(entry);
    });
}

LogRecorder::~LogRecorder() {
    engine::Debug::SetSink(std::move(previous_));
}

std::vector<std::string> LogRecorder::Take() {
    std::lock_guard lock(mutex_);
    return std::exchange(kept_, {});
}
