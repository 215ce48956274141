#pragma once

#include <iosfwd>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "app/IdleRunner.h"
#include "app/LogRecorder.h"
#include "app/PlayerActions.h"
#include "app/ScriptLine.h"
#include "engine/json/JsonWriter.h"

// Plays a script: one JSON object a line, one command per object, each answered with one
// JSON line on the output (see the README for the commands and answers). A line that is not
// a command is answered with an error and the script goes on. Blank lines are skipped. Each
// answer carries the warnings and errors logged while its command ran (the first one also those
// of the start-up, when the session's recorder was there from the start).
class ScriptRunner {
public:
    // `log`: the recorder of the session, made before the game was opened; else one of its own.
    ScriptRunner(GameHost& host, std::ostream& out, LogRecorder* log = nullptr);

    // Runs to the end of the script or a "quit" command; 0.
    int Run(std::istream& in);
    // The answer to one line; empty for a blank line. Sets Quit() on "quit".
    std::optional<nlohmann::ordered_json> Execute(std::string_view line, int lineNumber);
    // The same answer as its JSON text, appended to `out`; false for a blank line.
    bool Answer(std::string_view line, int lineNumber, std::string& out);
    bool Quit() const { return quit_; }

private:
    // Carries out the command and writes its members of the answer; else writes nothing and
    // gives the error text.
    std::string Perform(const ScriptLine& line, engine::JsonWriter& answer);

    GameHost& host_;
    std::ostream& out_;
    std::optional<LogRecorder> ownLog_;
    LogRecorder& log_;
    IdleRunner runner_{host_};
    PlayerActions actions_{runner_};
    bool quit_ = false;
};
