#pragma once

#include "engine/math/Color.h"

// One colour pair of a response button, set in the scene: the button's image and its shadow.
struct ButtonColor {
    engine::Color buttonColor = engine::Color::White();
    engine::Color shadowColor{0, 0, 0, 0.5f};
};
