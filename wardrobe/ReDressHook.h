#pragma once

#include "engine/core/Hook.h"

// The re-dress hook, raised right after a look index of PlayerData has changed: every avatar
// that subscribed re-dresses from the saved look. The chooser publishes it as
// ChangeClothesPanel::ChangeClothesAction; it lives here so that the avatars and the chooser
// reach it without depending on each other.
struct ReDressHook {
    static inline engine::Hook<> ChangeClothesAction;

    static void ResetStatics() { ChangeClothesAction.Clear(); }
};
