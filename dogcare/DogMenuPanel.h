#pragma once

#include "dogcare/DogPanelTween.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Hook.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

class DogFeedPanel;
class DogInteractPanel;
class DogMainPanel;

// The care menu of the dog-care scene: interact, feed, and the exit button that ends the
// tutorial. It slides away while a feeding or interaction panel is open and while its timeline
// plays, and comes back when the timeline ends.
class DogMenuPanel : public engine::Component {
public:
    engine::Handle<DogInteractPanel> dogInteractPanel;
    engine::Handle<DogFeedPanel> dogFeedPanel;
    DogPanelTween dogPanelTween;
    engine::Handle<engine::Button> exitButton;
    engine::Handle<engine::Button> interactButton;
    engine::Handle<engine::Button> feedButton;
    // The hint of the tutorial's last step.
    engine::Handle<engine::GameObject> comeText;
    engine::Handle<DogMainPanel> dogMainPanel;
    bool isTimelinePlay = false;
    // Raised when a feeding or interaction timeline has ended, and when one starts.
    engine::Hook<> ShowPanel;
    engine::Hook<> HidePanel;

    void Init(DogMainPanel* main);
    void Show();
    void InteractButton();
    void FeedButton();
    void ExitButton();
    // The end signals of the feeding and interaction timelines, which pass 1.
    void DogFeedEnd(float value);
    void DogInteractEnd(float value);

private:
    void TimelineEnded();
};
