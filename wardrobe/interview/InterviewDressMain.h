#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Hook.h"

// The root of the interview dress-up: raises the scene's `ShowPanel` before its first frame
// (the scene wires it to show the panel).
class InterviewDressMain : public engine::Component {
public:
    engine::Hook<> ShowPanel;

    // Told of every outfit choice; the interview scene dresses no avatar from it, the choice
    // is worn wherever the saved look is read next.
    void SetOutfit(const std::string& outfitName);

protected:
    void Start() override { ShowPanel.Raise(); }
};
