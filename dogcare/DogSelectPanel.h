#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class DogMainPanel;

// The one-time choice of the dog's basin, then its kennel, each out of a free option, one
// unlocked by a rewarded advertisement and one unlocked with gems. Unlocks last for the visit.
// Confirming the kennel marks the choice done, saves, and opens the care menu.
class DogSelectPanel : public engine::Component {
public:
    static constexpr float kDrop = 700;
    // The choice's camera takes over the view at this priority and gives it back at kCameraIdle.
    static constexpr int kCameraFront = 99;
    static constexpr int kCameraIdle = 1;

    engine::Handle<engine::CanvasGroup> onlyOneTextGroup;
    engine::Handle<engine::RectTransform> basinPanel;
    engine::Handle<engine::Button> basinButton;
    engine::Handle<engine::Button> basinADButton;
    engine::Handle<engine::Button> basinGemButton;
    engine::Handle<engine::Button> basinOKButtin;
    engine::Handle<engine::Image> basinImage;
    engine::Handle<engine::Image> basinADImage;
    engine::Handle<engine::Image> basinGemImage;
    engine::Handle<engine::GameObject> basinADObject;
    engine::Handle<engine::GameObject> basinGemObject;
    engine::Handle<engine::Text> basinGemText;
    int basinGemNumber = 0;
    engine::Handle<engine::RectTransform> housePanel;
    engine::Handle<engine::Button> houseButton;
    engine::Handle<engine::Button> houseADButton;
    engine::Handle<engine::Button> houseGemButton;
    engine::Handle<engine::Button> houseOKButtin;
    engine::Handle<engine::Image> houseImage;
    engine::Handle<engine::Image> houseADImage;
    engine::Handle<engine::Image> houseGemImage;
    engine::Handle<engine::GameObject> houseADObject;
    engine::Handle<engine::GameObject> houseGemObject;
    engine::Handle<engine::Text> houseGemText;
    int houseGemNumber = 0;
    engine::Handle<DogMainPanel> dogMainPanel;
    engine::Vector3 basinPanelUpPosition;
    engine::Vector3 basinPanelDownPosition;
    engine::Vector3 housePanelUpPosition;
    engine::Vector3 housePanelDownPosition;

    void Init(DogMainPanel* main);
    void BasinShow();
    void Show() { BasinShow(); }
    void HouseShow();
    void Hide();
    void BasinButtonInteract(bool isInteract);
    void HouseButtonInteract(bool isInteract);
    void BasinButton();
    void BasinADButton();
    void BasinGemButton();
    void BasinOKButtin();
    void HouseButton();
    void HouseADButton();
    void HouseGemButton();
    void HouseOKButtin();

private:
    // The basin and the kennel panel differ only in their fields, placements, events and swap.
    struct Choice {
        engine::Handle<engine::RectTransform>* panel;
        engine::Handle<engine::Button>* buttons[4];
        engine::Handle<engine::Image>* images[3];
        engine::Handle<engine::GameObject>* adObject;
        engine::Handle<engine::GameObject>* gemObject;
        engine::Handle<engine::Text>* gemText;
        int* gemNumber;
        engine::Vector3* up;
        engine::Vector3* down;
        const char* adPlacement;
        const char* gemEvent;
        bool basin;
    };
    Choice Basin();
    Choice House();
    Choice Of(bool basin) { return basin ? Basin() : House(); }
    void ChoiceInit(const Choice& choice);
    void Bind(const engine::Handle<engine::Button>& button, void (DogSelectPanel::*action)());
    void SetInteract(const Choice& choice, bool isInteract);
    void Select(const Choice& choice, int index);
    void ADOption(const Choice& choice);
    void GemOption(const Choice& choice);
    engine::Sequence SlideIn(const Choice& choice);
    void FinishSlideIn(engine::Sequence sequence, const Choice& choice);
    engine::Sequence SlideOut(const Choice& choice);
};
