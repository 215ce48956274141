/*
 * Walks the player through a moment's steps in the order its description lists them. The
 * description comes in through the static _ChangeClothesDataInit, Show restarts at the first step,
 * and each step's Next button calls ShowNextPanel until the list runs out and _ChangeClothesEnd is
 * called. Init installs the way in, so it must run before a moment's controller wakes. Hide drops
 * the description, so each opening needs a fresh one.
 */
#include "wardrobe/ChangeClothesPanel.h"

#include "shell/base/save/DataManager.h"
#include "shell/base/ui/UIManager.h"

namespace {
// A cue is empty until a controller sets it, and calling an empty std::function throws.
void Cue(const std::function<void()>& cue) {
    if (cue) cue();
}
}  // namespace

// Outfit, hairstyle, hair colour, makeup, necklace.
template <class Visit>
void ChangeClothesPanel::ForEachStep(Visit visit) {
    // Panels that were not assigned come through as null and are skipped, so a chooser may lack
    // some kinds.
    for (ChangeClothesStep* step : {static_cast<ChangeClothesStep*>(outfitPanel.Get()),
                                    static_cast<ChangeClothesStep*>(haircutPanel.Get()),
                                    static_cast<ChangeClothesStep*>(haircutColorPanel.Get()),
                                    static_cast<ChangeClothesStep*>(makeupPanel.Get()),
                                    static_cast<ChangeClothesStep*>(necklacePanel.Get())}) {
        if (step != nullptr) visit(*step);
    }
}

// These statics outlive the objects whose bare this pointers they capture; emptying them drops
// those pointers.
void ChangeClothesPanel::ResetStatics() {
    _ChangeClothesDataInit = nullptr;
    _ChangeClothesEnd = nullptr;
    SelectOutfit = nullptr;
    SelectHair = nullptr;
    SelectHairColor = nullptr;
    SelectMakeup = nullptr;
    SelectNecklace = nullptr;
}

void ChangeClothesPanel::Init() {
    _ChangeClothesDataInit = [this](const ChangeClothesData& data) { ChangeClothesDataInit(data); };
    ForEachStep([this](ChangeClothesStep& step) { step.Init(this); });
    DataManager::DataRefresh.Add(this, [this] { DataRefresh(); });
}

void ChangeClothesPanel::Show() {
    UIBase::Show();
    panelIndex = 0;
    // Read before ShowNextPanel, because the end handler of a moment with no steps can close the
    // chooser and so reset ccData. Read afterwards, that moment would pass for one without a
    // description.
    const bool described = ccData.has_value();
    ShowNextPanel();
    // Nobody to hand the end to: the chooser closes by itself.
    if (!described && !_ChangeClothesEnd) UIBase::Hide();
    if (UIManager::UI) UIManager::UI->OpenPanel(UIName::ADPapawPanel);
}

void ChangeClothesPanel::Hide() {
    UIBase::Hide();
    ccData.reset();
}

void ChangeClothesPanel::ChangeClothesDataInit(const ChangeClothesData& data) {
    ccData = data;
    // Without a catalogue the description is still kept, but the steps dereference the catalogue
    // to fill their slots, so filling is skipped.
    if (reloadingData) FillSlots();
}

// Needs ccData to be set; both callers make sure of it, and of the catalogue.
void ChangeClothesPanel::FillSlots() {
    const ChangeClothesData& data = *ccData;
    ForEachStep([&data](ChangeClothesStep& step) {
        switch (step.Kind()) {
            case ChangeClothesType::Outfit:
                step.DataInit(data.OutfitIndexArray);
                break;
            case ChangeClothesType::Haircut:
                step.DataInit(data.HaircutIndexArray);
                break;
            case ChangeClothesType::HaircutColor:
                step.DataInit(data.HaircutColorIndexArray);
                break;
            case ChangeClothesType::Makeup:
                step.DataInit(data.MakeupIndexArray);
                break;
            case ChangeClothesType::Necklace:
                step.DataInit(data.NecklaceIndexArray);
                break;
        }
    });
}

void ChangeClothesPanel::DataRefresh() {
    // Ownership and balances decide the badges, so any change refills the slots of an open
    // chooser. A closed one has nothing to redraw.
    if (gameObject().activeSelf() && ccData && reloadingData) FillSlots();
}

void ChangeClothesPanel::ShowNextPanel() {
    const std::size_t steps = ccData ? ccData->ccTypeArray.size() : 0;
    // With two steps, the calls at index 0 and 1 open them and the third call, at index 2, raises
    // the end. No description counts as zero steps, so the first call ends at once.
    if (panelIndex < 0 || static_cast<std::size_t>(panelIndex) >= steps) {
        Cue(_ChangeClothesEnd);
        return;
    }
    const ChangeClothesType type = ccData->ccTypeArray[static_cast<std::size_t>(panelIndex)];
    ForEachStep([type](ChangeClothesStep& step) {
        if (step.Kind() == type) step.Show();
    });
    switch (type) {
        case ChangeClothesType::Outfit:
            Cue(SelectOutfit);
            break;
        case ChangeClothesType::Haircut:
            Cue(SelectHair);
            break;
        case ChangeClothesType::HaircutColor:
            Cue(SelectHairColor);
            break;
        case ChangeClothesType::Makeup:
            Cue(SelectMakeup);
            break;
        case ChangeClothesType::Necklace:
            Cue(SelectNecklace);
            break;
    }
    // Moved on after the cue, so during the cue panelIndex still points at the step being opened.
    ++panelIndex;
}
