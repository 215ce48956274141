#pragma once

#include <optional>

#include "engine/core/Object.h"

class StartLoadingPanel;

// The boot progress bar of the first scene, watched from outside: it fills while the game
// starts and removes itself once the first chapter has loaded.
class BootBar {
public:
    // Its fill from 0 to 1 while it is there; empty once it is gone (or never was).
    std::optional<float> Progress();

private:
    bool searched_ = false;
    engine::Handle<StartLoadingPanel> panel_;
};
