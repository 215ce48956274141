#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "story/ButtonColor.h"

// The colour list of a response menu, on the menu's object. Entries 0, 1 and 2 are the colours
// of plain, advertisement and gem choices; an authored "ButtonColor" field picks any entry.
class StandardUIResponseButtonColor : public engine::Component {
public:
    std::vector<ButtonColor> buttonColors;
};
