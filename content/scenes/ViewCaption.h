#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "engine/world/VirtualCamera.h"

// Names the view that drives the camera, "View: BasinCamera", after the object of the virtual
// camera of the highest priority: the scenes draw nothing, so this is how a player sees the
// camera move.
class ViewCaption : public engine::Component {
public:
    engine::Handle<engine::Text> label;

protected:
    void LateUpdate() override;

private:
    engine::Handle<engine::VirtualCamera> shown_;
};
