/*
 * Routes traced calls to one process-wide sink, guarded by a mutex. SetSink, WriteToFile and
 * TraceCapture all install their sink through Exchange, while Write formats a call with Line and
 * passes it on under the same lock.
 */
#include "engine/sdk/Trace.h"

#include <fstream>
#include <memory>
#include <mutex>
#include <utility>

#include "engine/core/Debug.h"

namespace engine {

namespace {

struct SinkSlot {
    std::mutex mutex;
    Trace::Sink sink;
};

SinkSlot& Slot() {
    static SinkSlot slot;
    return slot;
}

// Hands back the old sink instead of destroying it here, so its clean-up, such as closing a file,
// happens after the lock is released.
Trace::Sink Exchange(Trace::Sink sink) {
    std::lock_guard lock(Slot().mutex);
    return std::exchange(Slot().sink, std::move(sink));
}

}  // namespace

void Trace::SetSink(Sink sink) {
    Exchange(std::move(sink));
}

bool Trace::WriteToFile(const std::filesystem::path& file) {
    // Shared ownership because std::function needs a copyable callable and a stream cannot be
    // copied. The file closes when the last copy of the sink goes.
    auto stream = std::make_shared<std::ofstream>(file, std::ios::binary | std::ios::trunc);
    if (!*stream) {
        SetSink({});
        Debug::LogError("Trace file " + file.string() + " cannot be opened; no trace is written");
        return false;
    }
    // Flushed per line, so a run that dies still leaves every call before it.
    SetSink([stream](std::string_view line) {
        stream->write(line.data(), static_cast<std::streamsize>(line.size()));
        stream->put('\n');
        stream->flush();
    });
    return true;
}

bool Trace::Active() {
    std::lock_guard lock(Slot().mutex);
    return static_cast<bool>(Slot().sink);
}

void Trace::Write(std::string_view kind, const nlohmann::ordered_json& args) {
    // Held while the sink runs, so lines from different threads do not mix. A sink must not call
    // back into Trace, as this mutex is not recursive.
    std::lock_guard lock(Slot().mutex);
    if (!Slot().sink) return;
    Slot().sink(Line(kind, args));
}

std::string Trace::Line(std::string_view kind, const nlohmann::ordered_json& args) {
    nlohmann::ordered_json line;
    line["kind"] = std::string(kind);
    line["args"] = args.is_null() ? nlohmann::ordered_json::object() : args;
    // Indent -1 keeps the JSON on one line, and line breaks inside strings come out escaped.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Shared with the installed sink, so the buffer outlives the capture if the sink does.
struct TraceCapture::State {
    std::mutex mutex;
    std::vector<std::string> lines;
};

TraceCapture::TraceCapture() : state_(std::make_shared<State>()) {
    previous_ = Exchange([state = state_](std::string_view line) {
        std::lock_guard lock(state->mutex);
        state->lines.emplace_back(line);
    });
}

// Puts back whatever was installed at construction, so nested captures must end in reverse order.
TraceCapture::~TraceCapture() {
    Exchange(std::move(previous_));
}

std::vector<std::string> TraceCapture::Lines() const {
    std::lock_guard lock(state_->mutex);
    return state_->lines;
}

}  // namespace engine
