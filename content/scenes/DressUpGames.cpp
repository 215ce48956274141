/*
 * Builds the two dress-up games of the chapters, each on its own canvas, and checks beforehand
 * that the catalogue can supply them. The Fits functions go through the same tables of entries the
 * games show, and log each entry the catalogue lacks. The Build functions create the sheets,
 * buttons and badges, store them in the game's components and connect `done` to the end of the
 * game. Nothing opens during the build: a ShowPanel handler opens the interview sheet, or sets up
 * the five meeting steps and shows the first. Run the matching check first, since the interview
 * build indexes the catalogue unchecked.
 */
#include "content/scenes/DressUpGames.h"

#include <string>

#include "content/scenes/UiBuild.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "wardrobe/interview/InterviewDressPanel.h"
#include "wardrobe/meeting/VarrinHouseMeetingGame_Panel.h"

namespace {

using engine::Color;
using engine::GameObject;

constexpr Color kSheet{0.96f, 0.94f, 1, 1};
// Choices are placed 320 apart, so a width of 280 leaves 40 between them.
constexpr engine::Vector2 kChoiceSize{280, 420};

// Switches the object off and hands it back, so that a widget can be created closed within a
// single expression.
GameObject* Closed(GameObject* object) {
    object->SetActive(false);
    return object;
}

// Badges start hidden; a choice shows one only once the game's code turns it on. At -150 the badge
// lies in the lower part of its 420-high button.
GameObject* Badge(const std::string& name, GameObject* parent, const std::string& caption) {
    return Closed(&UiBuild::Label(name, parent, {0, -150}, {260, 60}, caption, 30)->gameObject());
}

engine::Button* Choice(GameObject* parent, const std::string& name, float x,
                       const std::string& caption) {
    return UiBuild::LabelledButton(name, parent, {x, 100}, kChoiceSize, caption);
}

// Accepts 0 up to size - 1 and logs anything else: with 12 entries, 11 passes while 12 and -1 are
// reported. An empty list rejects every index.
bool Holds(std::size_t size, int index, std::string_view scene, const char* what) {
    if (index >= 0 && static_cast<std::size_t>(index) < size) return true;
    engine::Debug::LogError("Content error: the dress-up of " + std::string(scene) + " shows " +
                            what + " " + std::to_string(index) + ", beyond the catalogue's " +
                            std::to_string(size));
    return false;
}

// Necklace leaves the switch and is answered by the last return, so every path returns a value. A
// kind added to the enum needs its own case here, or it would be measured against the necklaces.
std::size_t ListSize(const PlayerReloadingData& catalogue, ChangeClothesType kind) {
    switch (kind) {
        case ChangeClothesType::Outfit:
            return catalogue.outfitDatas.size();
        case ChangeClothesType::Haircut:
            return catalogue.hairDatas.size();
        case ChangeClothesType::HaircutColor:
            return catalogue.hairColorDatas.size();
        case ChangeClothesType::Makeup:
            return catalogue.makeupDatas.size();
        case ChangeClothesType::Necklace:
            break;
    }
    return catalogue.necklaceDatas.size();
}

}  // namespace

namespace DressUpGames {

bool InterviewFits(const PlayerReloadingData& catalogue, std::string_view scene) {
    bool ok = true;
    for (int outfit : InterviewDressPanel::kOutfits) {
        // Holds stands on the left of && so that it runs for every outfit. With `ok` first, the
        // check would stop at the first missing entry and the rest would go unreported.
        ok = Holds(catalogue.outfitDatas.size(), outfit, scene, "outfit") && ok;
    }
    return ok;
}

bool MeetingFits(const PlayerReloadingData& catalogue, std::string_view scene) {
    // Indexed by the numeric value of ChangeClothesType, so the words have to follow the order of
    // that enum.
    static const char* const kKinds[] = {"outfit", "hairstyle", "hair colour", "makeup",
                                         "necklace"};
    bool ok = true;
    for (const MeetingStep& row : kMeetingSteps) {
        for (int entry : row.entries) {
            ok = Holds(ListSize(catalogue, row.kind), entry, scene,
                       kKinds[static_cast<int>(row.kind)]) &&
                 ok;
        }
    }
    return ok;
}

// The `done` callback is moved into the Next button, and the catalogue is shared with the panel,
// so both stay available after this call.
InterviewDressPanel* BuildInterviewDress(std::shared_ptr<const PlayerReloadingData> catalogue,
                                         std::function<void()> done) {
    GameObject* canvas = UiBuild::Canvas("InterviewDress", 1);
    auto* main = canvas->AddComponent<InterviewDressMain>();
    GameObject* object =
        Closed(UiBuild::Picture("InterviewDressPanel", canvas, {0, -100}, {1000, 1200}, kSheet));
    UiBuild::Label("Title", object, {0, 480}, {900, 100}, "What to wear to the interview?", 48);
    auto* panel = object->AddComponent<InterviewDressPanel>();
    panel->_data = catalogue;
    panel->_main = main;
    engine::Button* choices[3];
    // Turns the fixed outfit indices into three buttons: i = 0 gives "Outfit1" at x -320, i = 2
    // gives "Outfit3" at 320. The caption is the name from the catalogue.
    for (int i = 0; i < 3; ++i) {
        const auto& outfit =
            catalogue->outfitDatas[static_cast<std::size_t>(InterviewDressPanel::kOutfits[i])];
        choices[i] = Choice(object, "Outfit" + std::to_string(i + 1),
                            -320.0f + 320.0f * static_cast<float>(i), outfit.outfitName);
    }
    panel->selectOutfitButton_1 = choices[0];
    panel->selectOutfitButton_2 = choices[1];
    panel->selectOutfitButton_3 = choices[2];
    panel->outfitImage_1 = choices[0]->GetComponent<engine::Image>();
    panel->outfitImage_2 = choices[1]->GetComponent<engine::Image>();
    panel->outfitImage_3 = choices[2]->GetComponent<engine::Image>();
    // Only the third outfit gets badges, so it is the one that can be offered for an advertisement
    // or a ticket.
    panel->adButton = Badge("AD", &choices[2]->gameObject(), "Watch an ad");
    panel->clothTicketButton = Badge("CT", &choices[2]->gameObject(), "Cloth ticket");
    panel->nextButton =
        UiBuild::LabelledButton("NextButton", object, {0, -420}, {400, 130}, "Next");
    panel->nextButton->onClick.Add(panel, std::move(done));
    // The event belongs to the component on the canvas, which is active, so the sheet can be
    // opened although it starts switched off.
    main->ShowPanel.Add(panel, [object] { object->SetActive(true); });
    return panel;
}

VarrinHouseMeetingGame_Panel* BuildMeetingDress(
    std::shared_ptr<const PlayerReloadingData> catalogue, PlayerReloadingScript* avatar,
    std::function<void()> done) {
    static const char* const kTitles[] = {"Outfit for the meeting", "Hairstyle", "Hair colour",
                                          "Makeup", "Necklace"};
    static const char* const kNames[] = {"OutfitStep", "HaircutStep", "HaircutColorStep",
                                         "MakeupStep", "NecklaceStep"};
    GameObject* canvas = UiBuild::Canvas("MeetingDress", 1);
    auto* root = canvas->AddComponent<VarrinHouseMeetingGame_Panel>();
    root->_data = catalogue;
    root->_player = avatar;
    root->GameWins.Add(root, std::move(done));
    // One camera object, switched off at first, is shared by all five steps.
    GameObject* closeUp = Closed(GameObject::Create("CloseUpCamera", &canvas->transform()));
    VarrinHouseMeetingGame_Step* steps[5];
    // The step number s selects the name, the title and the row of kMeetingSteps, so the three
    // tables must list the steps in one order: outfit, haircut, hair colour, makeup, necklace.
    for (int s = 0; s < 5; ++s) {
        GameObject* object = UiBuild::Picture(kNames[s], canvas, {0, -100}, {1000, 1200}, kSheet);
        UiBuild::Label("Title", object, {0, 480}, {900, 100}, kTitles[s], 48);
        auto* step = object->AddComponent<VarrinHouseMeetingGame_Step>();
        step->step = s;
        for (int slot = 0; slot < 3; ++slot) {
            const auto at = static_cast<std::size_t>(slot);
            engine::Button* button = Choice(object, "Slot" + std::to_string(slot + 1),
                                            -320.0f + 320.0f * static_cast<float>(slot),
                                            "Choice " + std::to_string(slot + 1));
            step->selectButtons[at] = button;
            step->iconImages[at] = button->GetComponent<engine::Image>();
            // A slot with no placement has nothing to unlock, so it gets no badges and its
            // adObjects and ctObjects entries keep their defaults. Code that uses them has to
            // allow for that.
            if (kMeetingSteps[static_cast<std::size_t>(s)].placements[at] == nullptr) continue;
            step->adObjects[at] = Badge("AD", &button->gameObject(), "Watch an ad");
            step->ctObjects[at] = Badge("CT", &button->gameObject(), "Cloth ticket");
        }
        step->nextButton =
            UiBuild::LabelledButton("NextButton", object, {0, -420}, {400, 130}, "Next");
        step->cameraObject = closeUp;
        steps[s] = step;
    }
    root->outfitPanel = steps[0];
    root->haircutPanel = steps[1];
    root->haircutColorPanel = steps[2];
    root->makeupPanel = steps[3];
    root->necklacePanel = steps[4];
    // The lambda copies the array of step pointers, since the local one is gone when the event
    // fires. Every step is initialised before the first is shown, so moving on never meets a step
    // without its root.
    root->ShowPanel.Add(root, [root, steps] {
        for (VarrinHouseMeetingGame_Step* step : steps) step->Init(root);
        steps[0]->Show();
    });
    return root;
}

}  // namespace DressUpGames
