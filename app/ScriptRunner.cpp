#include "app/ScriptRunner.h"

#include <cmath>
#include <istream>
#include <ostream>
#include <string>

#include "app/InputQuote.h"
#include "app/RecordsView.h"
#include "app/ScreenView.h"
#include "shell/base/pause/PauseGameTool.h"

namespace {

double Milliseconds(double seconds) {
    return std::round(seconds * 1000.0) / 1000.0;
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
    if (ScriptLine::IsBlank(line)) return std::nullopt;
    const ScriptLine read = ScriptLine::Read(line);
    Outcome outcome;
    std::string error = read.error;
    if (read.Ok()) {
        outcome = Perform(read);
        error = outcome.error;
    }
    if (!read.name.empty()) {
        error = input_quote::AbridgeIn(error, read.name);
        if (read.argument.is_string())
            error = input_quote::AbridgeIn(error, read.argument.get<std::string>());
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

ScriptRunner::Outcome ScriptRunner::Perform(const ScriptLine& line) {
    using Command = ScriptLine::Command;
    switch (line.command) {
        case Command::Wait:
            runner_.RunFor(line.argument.get<double>());
            return {{{"wait", line.argument}}, {}};
        case Command::Idle: {
            const IdleRunner::Result result = runner_.RunUntilIdle();
            Json answer{{"idle", result.idle}, {"ran", Milliseconds(result.seconds)}};
            if (!result.idle) {
                answer["note"] = "the game did not settle within " +
                                 std::to_string(static_cast<int>(IdleRunner::kCapSeconds)) +
                                 " s of game time";
            } else if (OfflinePauseHolds()) {
                answer["note"] =
                    "the game is paused while the phone is offline; {\"network\":true} lets it "
                    "go on";
            }
            return {std::move(answer), {}};
        }
        case Command::Tap:
        case Command::Key:
        case Command::Language: {
            const std::string text = line.argument.get<std::string>();
            const std::string error = line.command == Command::Tap   ? actions_.Tap(text)
                                      : line.command == Command::Key ? actions_.Key(text)
                                                                     : actions_.SetLanguage(text);
            if (!error.empty()) return {{}, error};
            return {{{line.name, text}}, {}};
        }
        case Command::Network:
            actions_.SetNetwork(line.argument.get<bool>());
            return {{{"network", line.argument}}, {}};
        case Command::Screen:
            // Before the first frame the panels have not yet hidden what they keep hidden: the
            // screen is the one the first frame shows.
            if (host_.Engine().Clock().FrameCount() == 0) host_.Step();
            return {{{"screen", ScreenView::Capture(host_.Engine(), runner_.Bar()).ToJson()}}, {}};
        case Command::Records:
            return {{{"records", RecordsView::ToJson()}}, {}};
        case Command::Quit:
            quit_ = true;
            return {{{"quit", true}}, {}};
        case Command::Gesture: {
            std::string error = actions_.Perform(line.gesture);
            if (!error.empty()) return {{}, std::move(error)};
            return {{{"gesture", line.argument}}, {}};
        }
    }
    return {};
}
