#pragma once

#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "wardrobe/meeting/MeetingStepTable.h"

class VarrinHouseMeetingGame_Panel;

// A step of the meeting dress-up: three slots of one kind, some locked for this visit until a
// rewarded advertisement or one cloth ticket opens them; a tap dresses the avatar at once, Next
// stores the choice in PlayerData and moves on. Which kind, entries and locks it has is its
// row of kMeetingSteps.
class VarrinHouseMeetingGame_Step : public engine::Component {
public:
    // Its row of kMeetingSteps.
    int step = 0;
    VarrinHouseMeetingGame_Panel* _Panel = nullptr;
    std::array<engine::Handle<engine::Button>, 3> selectButtons;
    std::array<engine::Handle<engine::Image>, 3> iconImages;
    // Advertisement and cloth-ticket badges of the locked slots (none on free slots).
    std::array<engine::Handle<engine::GameObject>, 3> adObjects;
    std::array<engine::Handle<engine::GameObject>, 3> ctObjects;
    engine::Handle<engine::Button> nextButton;
    // Close-up camera of the steps that have one.
    engine::Handle<engine::GameObject> cameraObject;
    // Locked slots open by advertisement (no tickets held); false: by ticket.
    bool isShowAds = false;
    // Which locked slots were opened in this visit.
    std::array<bool, 3> isClickAD{};
    // The catalogue index of the current choice; -1 for none.
    int selectIndex = -1;

    const MeetingStep& Row() const { return kMeetingSteps[static_cast<std::size_t>(step)]; }

    void Init(VarrinHouseMeetingGame_Panel* panel);
    void Show();
    void DataRefresh();
    // Slot 1, 2 or 3.
    void SelectButton(int slot);
    void SelectIndex(int index);
    void NextButton();

private:
    bool Locked(int slot) const { return Row().placements[static_cast<std::size_t>(slot)]; }
};
