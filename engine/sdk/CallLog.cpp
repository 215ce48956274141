/*
 * Keeps one ordered list of calls behind a mutex and passes entries on to the trace. Record writes
 * to both each time, while RecordAnswer lists each query but traces it only when its answer has
 * changed. The readers return copies made under the lock, so a caller can walk them while other
 * threads go on recording.
 */
#include "engine/sdk/CallLog.h"

#include <algorithm>
#include <utility>

#include "engine/sdk/Trace.h"

namespace engine {

void CallLog::Record(std::string_view kind, nlohmann::ordered_json args) {
    if (args.is_null()) args = nlohmann::ordered_json::object();
    // One lock over both, so the trace keeps the log's order across threads.
    std::lock_guard lock(mutex_);
    Trace::Write(kind, args);
    calls_.push_back(SdkCall{std::string(kind), std::move(args)});
}

void CallLog::RecordAnswer(std::string_view kind, const nlohmann::ordered_json& question,
                           const nlohmann::ordered_json& answer) {
    nlohmann::ordered_json args =
        question.is_object() ? question : nlohmann::ordered_json::object();
    for (const auto& [field, value] : answer.items()) args[field] = value;
    std::lock_guard lock(mutex_);
    // The question is part of the key, so each unit id has its own last answer: false, false, true
    // for one id gives three list entries but two trace lines.
    std::string asked(kind);
    asked += question.dump();
    auto [last, first] = tracedAnswers_.try_emplace(std::move(asked), answer);
    if (first || last->second != answer) {
        last->second = answer;
        Trace::Write(kind, args);
    }
    calls_.push_back(SdkCall{std::string(kind), std::move(args)});
}

std::vector<SdkCall> CallLog::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<SdkCall> CallLog::Calls(std::string_view kind) const {
    std::lock_guard lock(mutex_);
    std::vector<SdkCall> found;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(found),
                 [kind](const SdkCall& call) { return call.kind == kind; });
    return found;
}

// The match is on plain text: "ads.screen" also finds "ads.screen_density", while "ads.screen."
// does not. An empty prefix matches every call.
std::vector<std::string> CallLog::Kinds(std::string_view prefix) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> kinds;
    for (const SdkCall& call : calls_) {
        if (call.kind.starts_with(prefix)) kinds.push_back(call.kind);
    }
    return kinds;
}

std::size_t CallLog::Count(std::string_view kind) const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::count_if(
        calls_.begin(), calls_.end(), [kind](const SdkCall& call) { return call.kind == kind; }));
}

// The traced answers go too, so the next query is traced even if its answer is unchanged.
void CallLog::Clear() {
    std::lock_guard lock(mutex_);
    calls_.clear();
    tracedAnswers_.clear();
}

}  // namespace engine
