#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "app/Gesture.h"

// One line of a script, read: a JSON object holding one command with an argument of its
// kind ({"wait":2.5}, {"tap":"Start"}, {"network":false}, {"screen":true}...) or a gesture
// with its places ({"gesture":"drag","from":"Folder 3","to":[540,960],"seconds":0.5}), or what
// is wrong with it. Reading runs nothing in the game, so any text can be read safely.
struct ScriptLine {
    enum class Command { Wait, Idle, Tap, Key, Network, Language, Screen, Records, Quit, Gesture };

    Command command = Command::Idle;
    // The command's name and argument as written, for the answer.
    std::string name;
    nlohmann::ordered_json argument;
    // A gesture's kind and places.
    Gesture gesture;
    // The error text when the line is not a command; `name` is then set when it got that far.
    std::string error;

    bool Ok() const { return error.empty(); }

    // Blank lines are not lines to read.
    static ScriptLine Read(std::string_view line);
    static bool IsBlank(std::string_view line);
};
