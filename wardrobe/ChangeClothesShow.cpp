/*
 * Connects a scene's dress-up moment to the chooser through the chooser's static functions. Awake
 * points them at this object and hands over the description, ShowPanel opens the chooser, and the
 * chooser calls HidePanel after the last step. Each static holds a single function, so the
 * controller that woke last receives the cues. The fields must be set before Awake, since cc_Data
 * is passed on there.
 */
#include "wardrobe/ChangeClothesShow.h"

#include "engine/core/FrameClock.h"
#include "engine/input/InputState.h"
#include "shell/base/ui/UIManager.h"
#include "wardrobe/ChangeClothesPanel.h"
#include "wardrobe/ClothAndHandPanel.h"

void ChangeClothesShow::Awake() {
    ChangeClothesPanel::SelectOutfit = [this] { SelectOutfit(); };
    ChangeClothesPanel::SelectHair = [this] { SelectHair(); };
    ChangeClothesPanel::SelectHairColor = [this] { SelectHairColor(); };
    ChangeClothesPanel::SelectMakeup = [this] { SelectMakeup(); };
    ChangeClothesPanel::SelectNecklace = [this] { SelectNecklace(); };
    ChangeClothesPanel::_ChangeClothesEnd = [this] { HidePanel(); };
    // The chooser stores a copy, so later changes to cc_Data do not reach it.
    if (ChangeClothesPanel::_ChangeClothesDataInit)
        ChangeClothesPanel::_ChangeClothesDataInit(cc_Data);
    if (ClothAndHandPanel::_LockPanel) ClothAndHandPanel::_LockPanel();
}

void ChangeClothesShow::Start() {
    if (outfitFX) outfitFX->gameObject().SetActive(false);
}

void ChangeClothesShow::ShowPanel() {
    if (UIManager::UI) UIManager::UI->OpenPanel(UIName::ChangeClothesPanel);
}

void ChangeClothesShow::HidePanel() {
    // The chooser is asked to close before the event is raised, so the scene's handlers run after
    // that request.
    if (UIManager::UI) UIManager::UI->ClosePanel(UIName::ChangeClothesPanel);
    ClosePanelEvent.Raise();
}

void ChangeClothesShow::SetOutfit(const std::string& outfitName) {
    if (!_player || !_player->SetOutfit(outfitName) || !outfitFX) return;
    outfitFX->Play();
    outfitFX->gameObject().SetActive(true);
}

void ChangeClothesShow::RoleRoate() {
    if (!_player || !engine::Input::GetMouseButton(0)) return;
    const float axis = engine::Input::GetAxis("Mouse X");
    // The frame time makes the turn independent of the frame rate. An axis of 0.5 over a 0.02
    // second frame gives -0.5 * 180 * 0.02, or -1.8 degrees.
    _player->transform().Rotate(engine::Vector3::Up(),
                                -axis * kTurnRate * static_cast<float>(engine::Time::deltaTime()));
}
