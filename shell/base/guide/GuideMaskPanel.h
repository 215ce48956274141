#pragma once

#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

// The tutorial mask: a dark overlay that swallows every touch, with one button lifted above
// it (its own drawing layer and touch receiver while the guide lasts) and a pointing hand
// beside it. The mask draws below kButtonSortingOrder and above every panel. A scene load ends
// the guide.
class GuideMaskPanel : public engine::Component {
public:
    // Back to the state of a fresh start; every new engine runs it (see engine::Statics).
    static void ResetStatics();

    static constexpr int kButtonSortingOrder = 801;

    static inline engine::Handle<GuideMaskPanel> I;

    // The dark mask.
    engine::Handle<engine::CanvasGroup> group;
    // The pointing hand.
    engine::Handle<engine::RectTransform> handBase;
    // Added to the lifted button while a guide shows.
    engine::Handle<engine::Canvas> buttonCanvas;
    engine::Handle<engine::GraphicRaycaster> buttonGraphic;
    bool isGuide = false;

    // Lifts `guideButton` above the mask, the hand at its world position plus `deviation`.
    // Ignored while a guide shows: the first one stays.
    void ShowGuideMask(engine::GameObject* guideButton, engine::Vector3 deviation);
    // Ends the guide; `v` keeps an invisible touch blocker up (between two tutorial steps).
    void HideGuideMask(bool v);

    // The parent and all its descendants, breadth first.
    static std::vector<engine::Transform*> GetAllChild(engine::Transform& parent);
    // The component of kind T of each object of GetAllChild that has one, in that order.
    template <class T>
    static std::vector<T*> GetComponentsList(engine::GameObject& obj);

protected:
    void Awake() override;

private:
    // Redraws the button's labels in its new layer.
    engine::Routine Wait(engine::Handle<engine::GameObject> guideButton);
};

template <class T>
std::vector<T*> GuideMaskPanel::GetComponentsList(engine::GameObject& obj) {
    std::vector<T*> found;
    for (engine::Transform* node : GetAllChild(obj.transform())) {
        if (T* component = node->GetComponent<T>()) found.push_back(component);
    }
    return found;
}
