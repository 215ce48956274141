/*
 * Copies the followed local position with lower limits, after Update so that the frame's movement
 * is included; x = 10.9 still gives 10, while 11 gives 11.
 */
#include "minigames/inspection/InspectionResults_Camera.h"

#include "engine/core/Transform.h"

void InspectionResults_Camera::Start() {
    if (!follow) return;
    const engine::Vector3 f = follow->localPosition;
    transform().localPosition = {f.x < 10 ? 0 : f.x, f.y < 16 ? 16 : f.y, -10};
}

void InspectionResults_Camera::LateUpdate() {
    if (!follow) return;
    const engine::Vector3 f = follow->localPosition;
    transform().localPosition = {f.x < 11 ? 10 : f.x, f.y < 16 ? 16 : f.y, -10};
}
