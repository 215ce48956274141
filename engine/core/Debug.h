#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

// The engine's console. Text is kept byte for byte (UTF-8 and rich-text tags included).
// By default entries go to standard error; a sink replaces that (the test harness captures,
// the front-end redirects).
class Debug {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);

    // Installs a sink; an empty sink restores the standard-error console.
    static void SetSink(Sink sink);
    // The sink installed now; empty for the standard-error console.
    static Sink CurrentSink();
    // Where entries go without a sink, so a sink can pass them on.
    static void WriteToStandardError(const LogEntry& entry);

private:
    static void Write(LogLevel level, std::string_view text);
};

// Collects log entries while alive; restores the previous sink on destruction.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    bool Contains(LogLevel level, std::string_view fragment) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<LogEntry> entries_;
    Debug::Sink previous_;
};

}  // namespace engine
