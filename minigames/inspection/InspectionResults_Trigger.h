#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// One door of the inspection chart: multiplies ("X") or divides ("/") the money by its number
// the first time the mover passes it.
class InspectionResults_Trigger : public engine::Component {
public:
    engine::Handle<engine::Text> numberText;
    engine::Handle<engine::Animator> ani;
    bool isUpMove = true;
    int number = 0;
    bool isTrigger = false;

    int GetNumber() const { return number; }
    void Init(int number);
    // True the first time only: the door fires.
    bool Trigger();
};
