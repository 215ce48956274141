#pragma once

#include <string>
#include <vector>

#include "dogcare/DogItemData.h"
#include "dogcare/DogPanelGuideOrder.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/time/TimeSpan.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/VirtualCamera.h"

class DogMenuPanel;
class DogSelectPanel;

// The controller of the dog-care scene: the chosen basin and kennel, the status panel with the
// two need bars and the 30-minute reward timer on the wall clock, the interstitial countdown of
// the visit, and the tutorial steps. The scene calls Play to begin and LoadScene to leave.
class DogMainPanel : public engine::Component {
public:
    static constexpr int kAdCount = 3;
    static constexpr float kAdSeconds = 60;
    static constexpr int kRewardGems = 3;
    static constexpr double kRewardMinutes = 30;
    // The time text is rebuilt this often, not every frame.
    static constexpr float kTextRefreshSeconds = 0.25f;
    static constexpr int kRewardSortingOrder = 801;
    static constexpr const char* kProgressionId = "DogScene";
    static constexpr const char* kInterstitialPlacement = "DogCountDown";

    engine::Handle<DogSelectPanel> dogSelectPanel;
    engine::Handle<DogMenuPanel> dogMenuPanel;
    // The views of the basin and the kennel choice; the care view's camera lies between their
    // idle and front priorities.
    engine::Handle<engine::VirtualCamera> basinCamera;
    std::vector<DogItemData> dogBasinArray;
    engine::Handle<engine::VirtualCamera> houseCamera;
    std::vector<DogItemData> dogHouseArray;
    DogPanelGuideOrder dogPanelGuideOrder = DogPanelGuideOrder::Interact;
    engine::Handle<engine::Text> adCountText;
    engine::Handle<engine::RectTransform> adImageGroup;
    int adCount = kAdCount;
    bool isNoADS = false;
    engine::Vector3 ADCountShowPosition;
    engine::Vector3 ADCountHidePosition;
    float adCD = kAdSeconds;
    engine::Handle<engine::Text> stateTimeText;
    engine::Handle<engine::Button> stateReceiveButton;
    engine::Handle<engine::CanvasGroup> stateReceivePanel;
    engine::Handle<engine::CanvasGroup> scheduleGroup;
    engine::Handle<engine::CanvasGroup> rewardBase;
    engine::Handle<engine::Image> interactImageFill;
    engine::Handle<engine::Image> feedImageFill;
    engine::Handle<engine::GameObject> receiveTextObject;
    engine::Handle<engine::GameObject> timeTextObject;
    engine::Handle<engine::RectTransform> stateReceiveImage;
    engine::Vector3 stateReceiveImageShowPosition;
    engine::Vector3 stateReceiveImageHidePosition;
    bool isCountEnd = true;
    float tempCD = 0;
    engine::Handle<engine::Canvas> buttonCanvas;
    engine::Handle<engine::GraphicRaycaster> buttonGraphic;
    bool isTween = false;

    void Play();
    // Opens the basin choice again, whatever was chosen before.
    void ShowSelectPanel();
    void ShowMenuPanel();
    // The scene's head-up parts (counter badge and status panel) come back and leave.
    void ShowPanel();
    void HidePanel();
    // Refill the bar to `value` (the end signals pass 1, a full bar).
    void FeedSetFill(float value);
    void InteractSetFill(float value);
    void DetectionState();
    void StateReceiveButton();
    // What is left of the 30 minutes since the last collection; zero once they have passed.
    engine::TimeSpan GetCountDown() const;
    void GuideOrderShow(DogPanelGuideOrder order, engine::GameObject* obj, engine::Vector3 pos);
    void GuideOrderHide(DogPanelGuideOrder order, DogPanelGuideOrder nextOrder, bool v);
    // Shows the basin (kennel) at `index` in place of the chosen one and records the choice.
    void SelectDogBasin(int index);
    void SelectDogHouse(int index);
    void LoadScene();

    // "0:29:5": hours, minutes and seconds components without leading zeros; days not shown.
    static std::string CountDownText(engine::TimeSpan remaining);

protected:
    void Start() override;
    void Update() override;

private:
    void StatePanelInit();
    void StatePanelUpdate();
    void StatePanelShow();
    void StatePanelHide();
    // The status badge's fade and slide in or out; the receive panel takes no input meanwhile.
    engine::Sequence StatePanelMove(bool show);
    void WriteTimeText();
    void Refill(const engine::Handle<engine::Image>& bar, float value);
    bool IsReady() const;
    void ADCountInst();
    void ADTimeCountDown();
    void ADCountShow();
    void ADCountHide();
    void Swap(std::vector<DogItemData>& items, int& chosen, int index);
    void ShowChosenItems();
};
