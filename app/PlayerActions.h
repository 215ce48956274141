#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/Gesture.h"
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
    // Moves a finger through the gesture and runs its frames: the down lands, then each frame
    // of a hold, drag or rub, then the up.
    std::string Perform(const Gesture& gesture);
    void SetNetwork(bool online);
    // A system-language name such as "Thai" or "ChineseSimplified" (any letter case). The game
    // reads the phone's language when it starts and when a chapter ends.
    std::string SetLanguage(std::string_view name);

    static std::string KeyNames();
    static std::string LanguageNames();

private:
    // The screen point of a place; the reason when there is none.
    std::optional<engine::Vector2> Locate(const Gesture::Place& place, std::string& error) const;
    void Land();
    // The finger goes down, then moves to pointAt(frame) in each of `frames` frames.
    void Sweep(engine::Vector2 down, int frames, const std::function<engine::Vector2(int)>& pointAt);

    IdleRunner& runner_;
};
