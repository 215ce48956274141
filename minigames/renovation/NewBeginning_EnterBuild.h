#pragma once

#include "engine/core/Component.h"

// The story scene's switch of the renovation: from its event on, the level-complete panel offers
// the renovation whenever the next purchase is affordable.
class NewBeginning_EnterBuild : public engine::Component {
public:
    // Kept at the next save point; nothing is saved here.
    void UnlockBuildHouse();
};
