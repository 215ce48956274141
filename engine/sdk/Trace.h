#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The run's trace of outside-service calls: one JSON line per call,
// {"kind":"analytics.design","args":{...}}. The front-end points it at a file (--trace FILE);
// with no sink nothing is written. Safe to write from any thread.
class Trace {
public:
    using Sink = std::function<void(std::string_view line)>;

    // An empty sink switches the trace off.
    static void SetSink(Sink sink);
    // Appends lines to `file` (truncated first). False, with an error logged, when it cannot be
    // opened; the trace is then off.
    static bool WriteToFile(const std::filesystem::path& file);
    static bool Active();

    static void Write(std::string_view kind, const nlohmann::ordered_json& args);
    // The line for one call, without the line break. Bytes that are not UTF-8 are replaced.
    static std::string Line(std::string_view kind, const nlohmann::ordered_json& args);
};

// Collects trace lines while alive; restores the previous sink on destruction.
class TraceCapture {
public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    std::vector<std::string> Lines() const;

private:
    struct State;
    std::shared_ptr<State> state_;
    Trace::Sink previous_;
};

}  // namespace engine
