#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class DebugPanel;

// One scene entry of the developer panel, "03:Chapter3": a jump to that chapter.
class DebugPanelSceneNameItem : public engine::Component {
public:
    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::Button> sceneButton;
    // The position in the chapter list, or -1 for the renovation scene.
    int index = 0;
    engine::Handle<DebugPanel> debugPanel;

    void Init(int index, const std::string& str, DebugPanel* debugPanel);
    // Makes the entry's scene the next one (its chapter the current level) and goes there.
    void SceneButton();
};
