#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/FrameSystem.h"

namespace engine {

class Camera;
class CameraBrain;
class VirtualCamera;

// The cameras of the running engine. Components join while enabled. In the Late phase, after
// every LateUpdate (so a camera's own follow code has run), each brain moves its camera to the
// virtual camera that drives the view.
class CameraRegistry : public FrameSystem {
public:
    static CameraRegistry& Current();

    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);
    void Add(CameraBrain& brain);
    void Remove(CameraBrain& brain);

    const std::vector<Camera*>& cameras() const { return cameras_; }
    // The live virtual camera of the highest priority; of equal ones, the last enabled. Null
    // when none is enabled.
    VirtualCamera* HighestPriority() const;

    void Tick(FramePhase phase) override;
    FramePhases Phases() const override { return Bit(FramePhase::Late); }
    bool HasWorkWithin(double seconds) const override;

private:
    struct Entry {
        VirtualCamera* camera;
        std::uint64_t enabledAt;
    };

    std::vector<Camera*> cameras_;
    std::vector<Entry> virtualCameras_;
    std::vector<CameraBrain*> brains_;
    std::uint64_t enableCount_ = 0;
};

}  // namespace engine
