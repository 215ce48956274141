#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

class DoMakeupArtworksPanel;

// A button of the makeup scene that runs the action it is given.
class DoMakeupArtworksItem : public engine::Component {
public:
    engine::Handle<engine::Button> selectButton;
    engine::Handle<DoMakeupArtworksPanel> _Panel;

    void Init(DoMakeupArtworksPanel* panel, std::function<void()> buttonAction);
};
