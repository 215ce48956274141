#pragma once

#include <vector>

#include "dogcare/DogInteractItemData.h"
#include "dogcare/DogPanelTween.h"
#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/ui/RectTransform.h"

class DogInteractItem;
class DogMainPanel;
class DogMenuPanel;

// The interaction panel of the dog-care scene: a scrolling list with one entry per interaction,
// made from a template. The first entry is the tutorial's target.
class DogInteractPanel : public engine::Component {
public:
    DogPanelTween dogPanelTween;
    // One list entry; its root carries a DogInteractItem.
    engine::Prefab itemObject;
    engine::Handle<engine::RectTransform> itemParent;
    std::vector<DogInteractItemData> itemDataArray;
    engine::Handle<DogMenuPanel> dogMenuPanel;
    engine::Handle<DogMainPanel> dogMainPanel;
    // Raised when the panel opens: every entry redraws its lock.
    engine::Hook<> RefreshItem;
    engine::Handle<DogInteractItem> InteractGuide;

    void Init(DogMenuPanel* menu, DogMainPanel* main);
    void Show();
    void CloseButton();
    void SelectDogInteract();
    // The end signal of every interaction timeline; the name is not used.
    void TimelineStop(const std::string& timelineName);
};
