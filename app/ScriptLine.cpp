/*
 * Turns one script line into a checked ScriptLine, or into the text that says why it is no
 * command. Read parses the JSON, then takes one of two ways: an object with a "gesture" key goes
 * to ReadGesture, which checks its keys, places and time; anything else must be an object with a
 * single key, which is looked up in kNames before ArgumentFault checks its argument. The first
 * fault found ends the reading, and its text is what makes Ok() false.
 */
#include "app/ScriptLine.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "app/IdleRunner.h"
#include "engine/json/ParseLimited.h"

namespace {

using Json = nlohmann::ordered_json;
using Command = ScriptLine::Command;

const char* const kCommands =
    "wait, idle, tap, key, gesture, network, language, screen, records, quit";

// Gesture has no row because Read handles it before searching this table. A new single-argument
// command needs a row here, a larger array size, a case in ArgumentFault and its name in
// kCommands, which serves only the error text.
constexpr std::array<std::pair<std::string_view, Command>, 9> kNames{{
    {"wait", Command::Wait},
    {"idle", Command::Idle},
    {"tap", Command::Tap},
    {"key", Command::Key},
    {"network", Command::Network},
    {"language", Command::Language},
    {"screen", Command::Screen},
    {"records", Command::Records},
    {"quit", Command::Quit},
}};

// A place of a gesture: [x, y] in screen pixels, or the name of what to touch.
bool ReadPlace(const Json& value, Gesture::Place& place) {
    // An empty string is no name: it fails both tests and the place is refused.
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
std::optional<Gesture> ReadGesture(const Json& line, std::string& error) {
    // The caller must have found the key already, since a const Json may not be indexed with a key
    // it lacks.
    const auto& name = line["gesture"];
    const auto kind = name.is_string() ? Gesture::KindNamed(name.get<std::string>()) : std::nullopt;
    if (!kind) {
        error = std::string("\"gesture\" is one of ") + Gesture::kKindNames;
        return std::nullopt;
    }
    Gesture gesture;
    gesture.kind = *kind;
    const bool drag = *kind == Gesture::Kind::Drag;
    // A stray key is refused, not ignored: "at" in a drag ends here, and so does "seconds" in a
    // kind that is not timed.
    for (const auto& [key, value] : line.items()) {
        const bool known = key == "gesture" || (key == "seconds" && Gesture::Timed(*kind)) ||
                           (drag ? key == "from" || key == "to" : key == "at");
        if (!known) {
            error = "a \"" + name.get<std::string>() + "\" gesture takes no \"" + key + "\"";
            return std::nullopt;
        }
    }
    // An absent optional place counts as success and leaves `into` at its default; one that is
    // present must be well formed either way.
    const auto place = [&](const char* key, Gesture::Place& into, bool required) {
        if (!line.contains(key)) {
            if (required) error = "a \"" + name.get<std::string>() + "\" gesture needs \"" + key + "\"";
            return !required;
        }
        if (ReadPlace(line[key], into)) return true;
        error = std::string("\"") + key + "\" is a name or a screen point [x, y]";
        return false;
    };
    // Evaluation stops at the first failure, so a drag with neither end reports "from". Only a
    // release may go without "at".
    if (drag ? !(place("from", gesture.from, true) && place("to", gesture.to, true))
             : !place("at", gesture.at, *kind != Gesture::Kind::Release)) {
        return std::nullopt;
    }
    if (Gesture::Timed(*kind)) {
        gesture.seconds = Gesture::kDefaultSeconds;
        if (line.contains("seconds")) {
            const auto& seconds = line["seconds"];
            // Zero is refused and kMaxSeconds itself accepted. The 60 in the message is plain
            // text, to be kept in step with that constant.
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

// What is wrong with the argument of a known command; empty when it is of the command's kind.
std::string ArgumentFault(Command command, const std::string& name, const Json& argument) {
    constexpr double longestWait = IdleRunner::kMaxWaitSeconds;
    const auto wants = [&](const char* what) {
        return "\"" + name + "\" takes " + what + ", not " + argument.type_name();
    };
    switch (command) {
        case Command::Wait: {
            if (!argument.is_number()) return wants("a number of seconds");
            const double seconds = argument.get<double>();
            // Both ends are allowed: {"wait":0} passes, {"wait":-1} gets the range text.
            if (seconds >= 0 && seconds <= longestWait) return {};
            return "\"wait\" takes 0 to " + std::to_string(static_cast<int>(longestWait)) +
                   " seconds";
        }
        case Command::Tap:
        case Command::Key:
        case Command::Language:
            return argument.is_string() ? std::string() : wants("a text");
        case Command::Network:
            return argument.is_boolean() ? std::string() : wants("true or false");
        case Command::Idle:
        case Command::Screen:
        case Command::Records:
        case Command::Quit:
            // A JSON number never equals a boolean, so {"quit":1} is refused with "takes true, not
            // number".
            if (argument == true) return {};
            // {"screen":false} is of the right kind: no "not boolean".
            return argument.is_boolean() ? "\"" + name + "\" takes true" : wants("true");
        case Command::Gesture:
            break;  // read with its places
    }
    return {};
}

}  // namespace

bool ScriptLine::IsBlank(std::string_view line) {
    // Counting \r as blank lets the empty lines of a script with CRLF line ends be skipped.
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

ScriptLine ScriptLine::Read(std::string_view line) {
    ScriptLine read;
    const Json parsed = engine::ParseLimited<Json>(line);
    if (parsed.is_discarded()) {
        read.error = "not a JSON object";
        return read;
    }
    // Tested before the single-key rule below, because a gesture object also carries its places.
    // When ReadGesture fails, `name` stays empty.
    if (parsed.is_object() && parsed.contains("gesture")) {
        read.command = Command::Gesture;
        if (auto gesture = ReadGesture(parsed, read.error)) {
            read.gesture = std::move(*gesture);
            read.name = "gesture";
            read.argument = parsed["gesture"];
        }
        return read;
    }
    if (!parsed.is_object() || parsed.size() != 1) {
        read.error = "a line holds one object with one command, such as {\"wait\":2.5}";
        return read;
    }
    // Stored before the lookup, so an unknown command can be quoted in the error and its name and
    // argument still reach the caller.
    read.name = parsed.begin().key();
    read.argument = parsed.begin().value();
    for (const auto& [name, command] : kNames) {
        if (name != read.name) continue;
        read.command = command;
        read.error = ArgumentFault(command, read.name, read.argument);
        return read;
    }
    read.error = "unknown command \"" + read.name + "\"; the commands are " + kCommands;
    return read;
}
