/*
 * Keeps the lists of cameras, virtual cameras and brains, and in the Late phase picks one virtual
 * camera and hands it to each brain. Components add and remove themselves through the overloads as
 * they are switched on and off. The lists hold bare pointers, so a component has to leave its list
 * before it is destroyed.
 */
#include "engine/world/CameraRegistry.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/world/Camera.h"
#include "engine/world/CameraBrain.h"
#include "engine/world/VirtualCamera.h"

namespace engine {

CameraRegistry& CameraRegistry::Current() {
    return Engine::Current().System<CameraRegistry>();
}

void CameraRegistry::Add(Camera& camera) {
    cameras_.push_back(&camera);
}
void CameraRegistry::Remove(Camera& camera) {
    std::erase(cameras_, &camera);
}
void CameraRegistry::Add(VirtualCamera& camera) {
    // The count only grows, so a virtual camera that is disabled and enabled again gets a newer
    // stamp and wins ties.
    virtualCameras_.push_back({&camera, ++enableCount_});
}
void CameraRegistry::Remove(VirtualCamera& camera) {
    std::erase_if(virtualCameras_, [&](const Entry& e) { return e.camera == &camera; });
}
void CameraRegistry::Add(CameraBrain& brain) {
    brains_.push_back(&brain);
}
void CameraRegistry::Remove(CameraBrain& brain) {
    std::erase(brains_, &brain);
}

VirtualCamera* CameraRegistry::HighestPriority() const {
    const Entry* best = nullptr;
    for (const Entry& entry : virtualCameras_) {
        // With priorities 10, 10 and 5 stamped 1, 2 and 3, the second entry wins: it ties with the
        // first but is newer.
        if (best == nullptr || entry.camera->priority > best->camera->priority ||
            (entry.camera->priority == best->camera->priority && entry.enabledAt > best->enabledAt))
            best = &entry;
    }
    return best != nullptr ? best->camera : nullptr;
}

void CameraRegistry::Tick(FramePhase phase) {
    if (phase != FramePhase::Late) return;
    if (brains_.empty()) return;
    const FrameClock& clock = Engine::Current().Clock();
    VirtualCamera* live = HighestPriority();
    for (CameraBrain* brain : brains_)
        brain->Drive(live, clock.DeltaTime(), clock.UnscaledDeltaTime());
}

bool CameraRegistry::HasWorkWithin(double) const {
    // Only a running blend counts as work, whatever time span is asked about.
    return std::any_of(brains_.begin(), brains_.end(),
                       [](const CameraBrain* brain) { return brain->isBlending(); });
}

}  // namespace engine
