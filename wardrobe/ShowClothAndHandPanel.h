#pragma once

#include "engine/core/Component.h"

// A scene's closet settings, at most one per scene: it can reveal a tab for good before its
// level, or keep the closet away from this scene.
class ShowClothAndHandPanel : public engine::Component {
public:
    bool isStartShowCloth = false;
    bool isStartShowHair = false;
    bool isHide = false;

protected:
    // Before the scene's panels open.
    void Awake() override;
};
