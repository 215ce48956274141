/*
 * Sets a door's factor and label, such as X4 or /4, and latches isTrigger so that a later Trigger
 * call cannot replay the animation.
 */
#include "minigames/inspection/InspectionResults_Trigger.h"

#include <string>

void InspectionResults_Trigger::Init(int value) {
    number = value;
    if (numberText) numberText->text = (isUpMove ? 'X' : '/') + std::to_string(value);
}

bool InspectionResults_Trigger::Trigger() {
    if (isTrigger) return false;
    isTrigger = true;
    if (ani) ani->Play("Trigger");
    return true;
}
