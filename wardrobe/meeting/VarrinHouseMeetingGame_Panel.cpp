/*
 * Finds the step that follows another by comparing addresses in a fixed order.
 */
#include "wardrobe/meeting/VarrinHouseMeetingGame_Panel.h"

VarrinHouseMeetingGame_Step* VarrinHouseMeetingGame_Panel::Next(
    const VarrinHouseMeetingGame_Step& step) const {
    const std::array<VarrinHouseMeetingGame_Step*, 5> steps{outfitPanel.Get(), haircutPanel.Get(),
                                                            haircutColorPanel.Get(),
                                                            makeupPanel.Get(), necklacePanel.Get()};
    // Stops at i = 3, so steps[i + 1] stays within the five; the last step falls through to null.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        if (steps[i] == &step) return steps[i + 1];
    }
    return nullptr;
}
