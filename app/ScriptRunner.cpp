#include "app/ScriptRunner.h"

#include <cmath>
#include <istream>
#include <ostream>
#include <string>

#include "app/InputQuote.h"
#include "app/RecordsView.h"
#include "app/ScreenView.h"
#include "engine/json/ParseLimited.h"
#include "shell/base/pause/PauseGameTool.h"

namespace {

const char* const kCommands = "wait, idle, tap, key, network, language, screen, records, quit";

double Milliseconds(double seconds) {
    return std::round(seconds * 1000.0) / 1000.0;
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

std::string TypeName(const nlohmann::ordered_json& value) {
    return value.type_name();
}

// The network watchdog holds the game paused until the phone is back online.
bool OfflinePauseHolds() {
    const auto held = PauseGameTool::pauseStatus.find(PauseCaller::NetworkDetection);
    return held != PauseGameTool::pauseStatus.end() && held->second;
}

}  // namespace

ScriptRunner::ScriptRunner(GameHost& host, std::ostream& out, LogRecorder* log)
    : host_(host), out_(out), log_(log != nullptr ? *log : ownLog_.emplace()) {}

int ScriptRunner::Run(std::istream& in) {
    std::string line;
    for (int number = 1; !quit_ && std::getline(in, line); ++number) {
        if (auto answer = Execute(line, number)) {
            out_ << answer->dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
            out_.flush();
        }
    }
    return 0;
}

std::optional<nlohmann::ordered_json> ScriptRunner::Execute(std::string_view line, int lineNumber) {
    if (IsBlank(line)) return std::nullopt;
    const Json parsed = engine::ParseLimited<Json>(line);
    std::string error;
    Outcome outcome;
    if (parsed.is_discarded()) {
        error = "not a JSON object";
    } else if (!parsed.is_object() || parsed.size() != 1) {
        error = "a line holds one object with one command, such as {\"wait\":2.5}";
    } else {
        const std::string& command = parsed.begin().key();
        const Json& argument = parsed.begin().value();
        outcome = Perform(command, argument);
        error = input_quote::AbridgeIn(outcome.error, command);
        if (argument.is_string())
            error = input_quote::AbridgeIn(error, argument.get<std::string>());
    }
    Json answer;
    if (!error.empty()) {
        answer = Json{{"error", error}, {"line", lineNumber}};
    } else {
        answer = std::move(outcome.answer);
    }
    answer["log"] = log_.Take();
    answer["time"] = Milliseconds(host_.Time());
    return answer;
}

ScriptRunner::Outcome ScriptRunner::Perform(const std::string& command, const Json& argument) {
    const auto wants = [&](const char* what) {
        return Outcome{{}, "\"" + command + "\" takes " + what + ", not " + TypeName(argument)};
    };
    // {"screen":false} is of the right kind: no "not boolean".
    const auto wantsTrue = [&] {
        if (argument.is_boolean()) return Outcome{{}, "\"" + command + "\" takes true"};
        return wants("true");
    };
    if (command == "wait") {
        if (!argument.is_number()) return wants("a number of seconds");
        const double seconds = argument.get<double>();
        if (!(seconds >= 0 && seconds <= IdleRunner::kMaxWaitSeconds)) {
            const auto most = std::to_string(static_cast<int>(IdleRunner::kMaxWaitSeconds));
            return {{}, "\"wait\" takes 0 to " + most + " seconds"};
        }
        runner_.RunFor(seconds);
        return {{{"wait", argument}}, {}};
    }
    if (command == "idle") {
        if (argument != true) return wantsTrue();
        const IdleRunner::Result result = runner_.RunUntilIdle();
        Json answer{{"idle", result.idle}, {"ran", Milliseconds(result.seconds)}};
        if (!result.idle) {
            answer["note"] = "the game did not settle within " +
                             std::to_string(static_cast<int>(IdleRunner::kCapSeconds)) +
                             " s of game time";
        } else if (OfflinePauseHolds()) {
            answer["note"] =
                "the game is paused while the phone is offline; {\"network\":true} lets it go on";
        }
        return {std::move(answer), {}};
    }
    if (command == "tap" || command == "key" || command == "language") {
        if (!argument.is_string()) return wants("a text");
        const std::string text = argument.get<std::string>();
        const std::string error = command == "tap"   ? actions_.Tap(text)
                                  : command == "key" ? actions_.Key(text)
                                                     : actions_.SetLanguage(text);
        if (!error.empty()) return {{}, error};
        return {{{command, text}}, {}};
    }
    if (command == "network") {
        if (!argument.is_boolean()) return wants("true or false");
        actions_.SetNetwork(argument.get<bool>());
        return {{{"network", argument}}, {}};
    }
    if (command == "screen") {
        if (argument != true) return wantsTrue();
        // Before the first frame the panels have not yet hidden what they keep hidden: the
        // screen is the one the first frame shows.
        if (host_.Engine().Clock().FrameCount() == 0) host_.Step();
        return {{{"screen", ScreenView::Capture(host_.Engine(), runner_.Bar()).ToJson()}}, {}};
    }
    if (command == "records") {
        if (argument != true) return wantsTrue();
        return {{{"records", RecordsView::ToJson()}}, {}};
    }
    if (command == "quit") {
        if (argument != true) return wantsTrue();
        quit_ = true;
        return {{{"quit", true}}, {}};
    }
    return {{}, "unknown command \"" + command + "\"; the commands are " + kCommands};
}
