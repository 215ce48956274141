#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class InspectionResults_Move;

// The chart's camera: follows the mover to the right and up, never left of x = 10 (once past
// 11) nor below y = 16, always at z = -10.
class InspectionResults_Camera : public engine::Component {
public:
    engine::Handle<engine::Transform> follow;
    engine::Handle<InspectionResults_Move> _Move;

protected:
    void Start() override;
    void LateUpdate() override;
};
