/*
 * Takes over the engine's log sink for as long as the object lives. Each entry is stored with its
 * level in front, under a mutex, until TakeLines moves the whole batch out.
 */
#include "app/ConsoleBuffer.h"

#include <utility>

#include "engine/core/Debug.h"

ConsoleBuffer::ConsoleBuffer() {
    engine::Debug::SetSink([this](const engine::LogEntry& entry) {
        const char* level = entry.level == engine::LogLevel::Error     ? "error: "
                            : entry.level == engine::LogLevel::Warning ? "warning: "
                                                                       : "";
        std::lock_guard lock(mutex_);
        lines_.push_back(level + entry.text);
    });
}

ConsoleBuffer::~ConsoleBuffer() {
    // The sink captured `this`, so it is replaced before the members go.
    engine::Debug::SetSink({});
}

std::vector<std::string> ConsoleBuffer::TakeLines() {
    std::lock_guard lock(mutex_);
    return std::exchange(lines_, {});
}
