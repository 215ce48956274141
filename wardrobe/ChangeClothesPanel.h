#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Hook.h"
#include "shell/base/ui/UIBase.h"
#include "wardrobe/ChangeClothesData.h"
#include "wardrobe/HaircutColorPanel.h"
#include "wardrobe/HaircutPanel.h"
#include "wardrobe/MakeupPanel.h"
#include "wardrobe/NecklacePanel.h"
#include "wardrobe/OutfitPanel.h"
#include "wardrobe/PlayerReloadingData.h"
#include "wardrobe/ReDressHook.h"

// The dress-up chooser (UIName::ChangeClothesPanel): walks the player through the steps of a
// dress-up moment, one row of slots each, and hands control back to the scene after the last.
// The moment's controller (ChangeClothesShow) gives it the description and opens it.
class ChangeClothesPanel : public UIBase {
public:
    std::shared_ptr<const PlayerReloadingData> reloadingData;
    engine::Handle<OutfitPanel> outfitPanel;
    engine::Handle<HaircutPanel> haircutPanel;
    engine::Handle<HaircutColorPanel> haircutColorPanel;
    engine::Handle<MakeupPanel> makeupPanel;
    engine::Handle<NecklacePanel> necklacePanel;

    // The way in for a moment's description.
    static inline std::function<void(const ChangeClothesData&)> _ChangeClothesDataInit;
    // Raised after the last step; set by the moment's controller.
    static inline std::function<void()> _ChangeClothesEnd;
    // The re-dress hook.
    static inline engine::Hook<>& ChangeClothesAction = ReDressHook::ChangeClothesAction;

    // The current moment's description; none outside a moment.
    std::optional<ChangeClothesData> ccData;
    // Position in ccData's steps of the next step to show.
    int panelIndex = 0;

    // Cues raised as each kind of step opens.
    static inline std::function<void()> SelectOutfit;
    static inline std::function<void()> SelectHair;
    static inline std::function<void()> SelectHairColor;
    static inline std::function<void()> SelectMakeup;
    static inline std::function<void()> SelectNecklace;

    static void ResetStatics();

    void Init() override;
    // Starts at the first step and opens the coin bubble. Without a description the chooser
    // ends at once, as an empty moment does.
    void Show() override;
    void Hide() override;

    void ChangeClothesDataInit(const ChangeClothesData& data);
    void DataRefresh();
    void ShowNextPanel();

private:
    template <class Visit>
    void ForEachStep(Visit visit);
    void FillSlots();
};
