/*
 * Drives the game from a script, one line in and one JSON line out. Run and Execute both go
 * through Answer, which reads the line with ScriptLine, lets Perform act on the game and write
 * into the open answer object, then adds the log and the game time. Execute parses that text back
 * into JSON. A bad line or a refused command becomes an "error" member and the script goes on; Run
 * ends on "quit", remembered in quit_, or when the input does.
 */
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

// Rounds to whole milliseconds but stays in seconds: 1.23456 becomes 1235 / 1000, so 1.235.
double Milliseconds(double seconds) {
    return std::round(seconds * 1000.0) / 1000.0;
}

// The network watchdog holds the game paused until the phone is back online.
bool OfflinePauseHolds() {
    // Looked up with find, so that asking does not insert an entry into the shared map.
    const auto held = PauseGameTool::pauseStatus.find(PauseCaller::NetworkDetection);
    return held != PauseGameTool::pauseStatus.end() && held->second;
}

}  // namespace

// log_ refers either to the caller's recorder, which must outlive this object, or to ownLog_,
// filled here. ownLog_ must stay declared before log_, or emplace would run on a member not yet
// constructed.
ScriptRunner::ScriptRunner(GameHost& host, std::ostream& out, LogRecorder* log)
    : host_(host), out_(out), log_(log != nullptr ? *log : ownLog_.emplace()) {}

int ScriptRunner::Run(std::istream& in) {
    std::string line;
    std::string answer;
    // Blank lines are counted too, so "line" in an error matches the place in the script. quit_ is
    // tested first, so nothing is read past "quit".
    for (int number = 1; !quit_ && std::getline(in, line); ++number) {
        answer.clear();
        if (Answer(line, number, answer)) {
            answer += '\n';
            out_.write(answer.data(), static_cast<std::streamsize>(answer.size()));
            // Flushed per answer, so a program driving the game through a pipe can wait for each
            // one before sending the next command.
            out_.flush();
        }
    }
    return 0;
}

std::optional<nlohmann::ordered_json> ScriptRunner::Execute(std::string_view line, int lineNumber) {
    std::string text;
    if (!Answer(line, lineNumber, text)) return std::nullopt;
    return nlohmann::ordered_json::parse(text);
}

bool ScriptRunner::Answer(std::string_view line, int lineNumber, std::string& out) {
    if (ScriptLine::IsBlank(line)) return false;
    const ScriptLine read = ScriptLine::Read(line);
    engine::JsonWriter answer(out);
    answer.Object();
    // The answer object is already open here. Perform writes no members when it fails, so "error"
    // never stands beside a result.
    std::string error = read.Ok() ? Perform(read, answer) : read.error;
    if (!error.empty()) {
        if (!read.name.empty()) {
            error = input_quote::AbridgeIn(error, read.name);
            if (read.argument.is_string())
                error = input_quote::AbridgeIn(error, read.argument.get_ref<const std::string&>());
        }
        answer.Member("error", error).Member("line", lineNumber);
    }
    // Taken after the command has run, so its own messages are in this answer; the array is
    // written even when empty.
    answer.Key("log").Array();
    for (const std::string& entry : log_.Take()) answer.Value(entry);
    answer.End();
    answer.Member("time", Milliseconds(host_.Time())).End();
    return true;
}

// Expects a line that is Ok(): the typed reads of the argument below rely on the checks made in
// ScriptLine::Read.
std::string ScriptRunner::Perform(const ScriptLine& line, engine::JsonWriter& answer) {
    using Command = ScriptLine::Command;
    switch (line.command) {
        case Command::Wait:
            runner_.RunFor(line.argument.get<double>());
            answer.Member("wait", line.argument);
            return {};
        case Command::Idle: {
            // Not settling is a result, not an error: "idle" is then false and a note gives the
            // cap.
            const IdleRunner::Result result = runner_.RunUntilIdle();
            answer.Member("idle", result.idle).Member("ran", Milliseconds(result.seconds));
            if (!result.idle) {
                answer.Member("note", "the game did not settle within " +
                                          std::to_string(static_cast<int>(IdleRunner::kCapSeconds)) +
                                          " s of game time");
            } else if (OfflinePauseHolds()) {
                answer.Member("note",
                              "the game is paused while the phone is offline; {\"network\":true} "
                              "lets it go on");
            }
            return {};
        }
        case Command::Tap:
        case Command::Key:
        case Command::Language: {
            const std::string& text = line.argument.get_ref<const std::string&>();
            std::string error = line.command == Command::Tap   ? actions_.Tap(text)
                                : line.command == Command::Key ? actions_.Key(text)
                                                               : actions_.SetLanguage(text);
            if (error.empty()) answer.Member(line.name, text);
            return error;
        }
        case Command::Network:
            actions_.SetNetwork(line.argument.get<bool>());
            answer.Member("network", line.argument);
            return {};
        case Command::Screen:
            // Before the first frame the panels have not yet hidden what they keep hidden: the
            // screen is the one the first frame shows.
            if (host_.Engine().Clock().FrameCount() == 0) host_.Step();
            answer.Key("screen");
            ScreenView::Capture(host_.Engine(), runner_.Bar()).Write(answer);
            return {};
        case Command::Records:
            answer.Member("records", RecordsView::ToJson());
            return {};
        case Command::Quit:
            // Only sets the flag; this answer is still finished and written before Run stops.
            quit_ = true;
            answer.Member("quit", true);
            return {};
        case Command::Gesture: {
            std::string error = actions_.Perform(line.gesture);
            // Echoes the kind alone, such as "drag", since Read stores just that as the argument.
            if (error.empty()) answer.Member("gesture", line.argument);
            return error;
        }
    }
    return {};
}
