#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One call the game made into an outside service, with its arguments in call order.
struct SdkCall {
    std::string kind;
    nlohmann::ordered_json args;
};

// What a secret argument (an SDK key) is recorded as: whether one was given, never its text.
inline std::string MaskSecret(std::string_view secret) {
    return secret.empty() ? "" : "<set>";
}

// The ordered record of every call into the local services, and of what they put on screen
// (kinds "ads.screen.open" and "ads.screen.close"); each entry also goes to the trace.
// Entries may arrive from any thread.
class CallLog {
public:
    void Record(std::string_view kind,
                nlohmann::ordered_json args = nlohmann::ordered_json::object());
    // A query the game may ask every frame ("is it ready?"): logged with the fields of
    // `question` then those of `answer`, and traced only when the answer differs from the
    // last one traced for the same question.
    void RecordAnswer(std::string_view kind, const nlohmann::ordered_json& question,
                      const nlohmann::ordered_json& answer);

    std::vector<SdkCall> Calls() const;
    // The calls of one kind, in order.
    std::vector<SdkCall> Calls(std::string_view kind) const;
    // The kinds of all calls whose kind starts with `prefix`, in order.
    std::vector<std::string> Kinds(std::string_view prefix = {}) const;
    std::size_t Count(std::string_view kind) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<SdkCall> calls_;
    // By kind and question: the answer last traced.
    std::map<std::string, nlohmann::ordered_json, std::less<>> tracedAnswers_;
};

}  // namespace engine
