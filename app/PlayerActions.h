#pragma once

#include <string>
#include <string_view>

#include "app/IdleRunner.h"

// What a person can do to the phone: touch a button, press a key, lose or get back the
// network, change the phone's language. Each answers with an empty text when done, else the
// reason it was not.
class PlayerActions {
public:
    explicit PlayerActions(IdleRunner& runner) : runner_(runner) {}

    // Touches the button (or drop-down) with that path, else the one with that label, and runs
    // the frames in which the touch lands.
    std::string Tap(std::string_view pathOrLabel);
    // "0" to "9", "Escape", "Space", "Return", "Backspace", "LeftArrow", "RightArrow",
    // "UpArrow", "DownArrow"; the frame it lands in is run.
    std::string Key(std::string_view name);
    void SetNetwork(bool online);
    // A system-language name such as "Thai" or "ChineseSimplified" (any letter case). The game
    // reads the phone's language when it starts and when a chapter ends.
    std::string SetLanguage(std::string_view name);

    static std::string KeyNames();
    static std::string LanguageNames();

private:
    IdleRunner& runner_;
};
