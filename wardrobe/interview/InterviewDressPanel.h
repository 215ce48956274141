#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "wardrobe/PlayerReloadingData.h"
#include "wardrobe/interview/InterviewDressMain.h"

// The interview dress-up: three outfits of the catalogue (entries 1 and 2 free, entry 3 opened
// for this visit by a rewarded advertisement or one cloth ticket); the choice goes to
// PlayerData.outfitIndex, and Next hides the panel. Opening it also offers a purchase.
class InterviewDressPanel : public engine::Component {
public:
    static constexpr const char* kPlacement = "Chapter 3";
    // The catalogue entries of the three outfits.
    static constexpr int kOutfits[3] = {1, 2, 3};

    std::shared_ptr<const PlayerReloadingData> _data;
    engine::Handle<InterviewDressMain> _main;
    engine::Handle<engine::Button> selectOutfitButton_1;
    engine::Handle<engine::Button> selectOutfitButton_2;
    engine::Handle<engine::Button> selectOutfitButton_3;
    engine::Handle<engine::Button> nextButton;
    engine::Handle<engine::Image> outfitImage_1;
    engine::Handle<engine::Image> outfitImage_2;
    engine::Handle<engine::Image> outfitImage_3;
    engine::Handle<engine::GameObject> adButton;
    engine::Handle<engine::GameObject> clothTicketButton;
    // Outfit 3 opens by advertisement (no tickets held); false: by ticket.
    bool isShowAds = false;
    // Outfit 3 has been opened in this visit.
    bool isButtonDown = false;

    void DataRefresh();
    void SelectOutfitButton_1() { Choose(1); }
    void SelectOutfitButton_2() { Choose(2); }
    void SelectOutfitButton_3();
    void NextButton();

protected:
    void Start() override;

private:
    void Choose(int outfit);
};
