/*
 * Turns each log call into a LogEntry and hands it to the one installed sink, or to standard error
 * when there is none. LogCapture takes that place for its lifetime, so nested captures have to end
 * in the reverse order of their creation.
 */
#include "engine/core/Debug.h"

#include <cstdio>
#include <utility>

namespace engine {

namespace {

// Built on first use, so logging from another static's initialiser finds it ready.
Debug::Sink& InstalledSink() {
    static Debug::Sink sink;
    return sink;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
        case LogLevel::Info:
            break;
    }
    return "[info] ";
}

}  // namespace

void Debug::Log(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Debug::LogWarning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Debug::LogError(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Debug::SetSink(Sink sink) {
    InstalledSink() = std::move(sink);
}

Debug::Sink Debug::CurrentSink() {
    return InstalledSink();
}

void Debug::WriteToStandardError(const LogEntry& entry) {
    std::fprintf(stderr, "%s%.*s\n", Prefix(entry.level), static_cast<int>(entry.text.size()),
                 entry.text.data());
}

void Debug::Write(LogLevel level, std::string_view text) {
    const Sink& sink = InstalledSink();
    LogEntry entry{level, std::string(text)};
    if (sink) {
        sink(entry);
        return;
    }
    WriteToStandardError(entry);
}

LogCapture::LogCapture() : previous_(InstalledSink()) {
    // The sink keeps a pointer to this capture, which therefore can't be copied. Entries are not
    // passed on to the previous sink.
    Debug::SetSink([this](const LogEntry& entry) { entries_.push_back(entry); });
}

LogCapture::~LogCapture() {
    Debug::SetSink(std::move(previous_));
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (const LogEntry& entry : entries_) {
        // The level has to be equal, not just as severe, and the fragment matches case by case.
        if (entry.level == level && entry.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace engine
