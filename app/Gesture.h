#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector.h"

// A finger's movement on the screen, as the front-ends take it: a tap, press, move, release,
// hold, drag or rub, at a screen point (pixels, origin bottom-left) or at a named thing: a
// world object a finger can reach (by path or name) or an interface element (by path or label).
struct Gesture {
    enum class Kind { Tap, Press, Move, Release, Hold, Drag, Rub };

    struct Place {
        std::optional<engine::Vector2> point;
        std::string name;
        bool given() const { return point.has_value() || !name.empty(); }
    };

    Kind kind = Kind::Tap;
    Place at;  // every kind but drag (release: where the finger is, unless given)
    Place from;
    Place to;  // drag
    double seconds = 0;

    // The terminal's form: `drag "Folder 3" "Slot 2" 0.5`, `hold Stain 2`, `press 540,960`,
    // `release`; a place is a word, a quoted name or x,y.
    static std::optional<Gesture> FromWords(std::string_view text, std::string& error);

    // "tap", "press", "move", "release", "hold", "drag", "rub".
    static std::optional<Kind> KindNamed(std::string_view name);
    static std::string_view NameOf(Kind kind);
    static constexpr const char* kKindNames = "tap, press, move, release, hold, drag, rub";
    // Hold, drag and rub take a time: how long, in seconds of game time.
    static bool Timed(Kind kind) { return kind == Kind::Hold || kind == Kind::Drag || kind == Kind::Rub; }
    // The default when a timed gesture gives none.
    static constexpr double kDefaultSeconds = 0.5;
    // The longest a gesture may last.
    static constexpr double kMaxSeconds = 60;
};
