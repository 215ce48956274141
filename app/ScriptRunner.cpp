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

const char* const kCommands =
    "wait, idle, tap, key, gesture, network, language, screen, records, quit";

double Milliseconds(double seconds) {
    return std::round(seconds * 1000.0) / 1000.0;
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

std::string TypeName(const nlohmann::ordered_json& value) {
    return value.type_name();
}

// A place of a gesture: [x, y] in screen pixels, or the name of what to touch.
bool ReadPlace(const nlohmann::ordered_json& value, Gesture::Place& place) {
    if (value.is_string() && !value.get<std::string>().empty()) {
        place.name = value.get<std::string>();
        return true;
    }
    if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number()) {
        place.point = engine::Vector2{value[0].get<float>(), value[1].get<float>()};
        return true;
    }
    return false;
}

// {"gesture":"drag","from":"Folder 3","to":[540,960],"seconds":0.5}
std::optional<Gesture> ReadGesture(const nlohmann::ordered_json& line, std::string& error) {
    const auto& name = line["gesture"];
    const auto kind = name.is_string() ? Gesture::KindNamed(name.get<std::string>()) : std::nullopt;
    if (!kind) {
        error = std::string("\"gesture\" is one of ") + Gesture::kKindNames;
        return std::nullopt;
    }
    Gesture gesture;
    gesture.kind = *kind;
    const bool drag = *kind == Gesture::Kind::Drag;
    for (const auto& [key, value] : line.items()) {
        const bool known = key == "gesture" || (key == "seconds" && Gesture::Timed(*kind)) ||
                           (drag ? key == "from" || key == "to" : key == "at");
        if (!known) {
            error = "a \"" + name.get<std::string>() + "\" gesture takes no \"" + key + "\"";
            return std::nullopt;
        }
    }
    const auto place = [&](const char* key, Gesture::Place& into, bool required) {
        if (!line.contains(key)) {
            if (required) error = "a \"" + name.get<std::string>() + "\" gesture needs \"" + key + "\"";
            return !required;
        }
        if (ReadPlace(line[key], into)) return true;
        error = std::string("\"") + key + "\" is a name or a screen point [x, y]";
        return false;
    };
    if (drag ? !(place("from", gesture.from, true) && place("to", gesture.to, true))
             : !place("at", gesture.at, *kind != Gesture::Kind::Release)) {
        return std::nullopt;
    }
    if (Gesture::Timed(*kind)) {
        gesture.seconds = Gesture::kDefaultSeconds;
        if (line.contains("seconds")) {
            const auto& seconds = line["seconds"];
            if (!seconds.is_number() || !(seconds.get<double>() > 0) ||
                seconds.get<double>() > Gesture::kMaxSeconds) {
                error = "\"seconds\" is a time above 0 and up to 60";
                return std::nullopt;
            }
            gesture.seconds = seconds.get<double>();
        }
    }
    return gesture;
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
    } else if (parsed.is_object() && parsed.contains("gesture")) {
        if (const auto gesture = ReadGesture(parsed, error)) {
            error = actions_.Perform(*gesture);
            if (error.empty()) outcome.answer = Json{{"gesture", parsed["gesture"]}};
        }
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
