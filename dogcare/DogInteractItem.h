#pragma once

#include <string>

#include "dogcare/DogInteractItemData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class DogInteractPanel;

// One entry of the interaction list: its picture, price and lock badges, and the button that
// pays for a locked interaction (once, for good) and plays it.
class DogInteractItem : public engine::Component {
public:
    static constexpr const char* kAdPlacement = "DogInteractPanelAD";

    engine::Handle<engine::Button> dogInteractButton;
    engine::Handle<engine::Image> dogInteractImage;
    engine::Handle<engine::Text> dogInteractGemText;
    // The lock badges: shown while an AD (respectively Gem) interaction is locked.
    engine::Handle<engine::GameObject> dogInteractADButton;
    engine::Handle<engine::GameObject> dogInteractGemButton;
    engine::Handle<DogInteractPanel> dogInteractPanel;
    DogInteractItemData data;
    bool isUnlock = false;

    void Init(DogInteractPanel* panel, const DogInteractItemData& itemData);
    void RefreshItem();
    void DogInteractButton();
    void ClickButton();

    // The interaction's key: the name of its timeline's object.
    std::string Key() const;
};
