/*
 * Leads the makeup scene through its choices and its tapping phase. SelectDoMakeup opens that
 * phase by setting isClickFace, Update turns presses into ray casts on the face and hair layers,
 * and ClickGuide closes it once enough spots are counted. The tip panel is told of each covered
 * spot.
 */
#include "minigames/domakeup/DoMakeupMain.h"

#include "engine/input/InputState.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/world/Camera.h"
#include "shell/base/VolumeTool.h"

void DoMakeupMain::Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void DoMakeupMain::Start() {
    Show(doMakeupLookCamera, false);
    Show(pancilObject, false);
    if (_panel) _panel->TipsInit();
    // The two layer values are bit masks, joined so that both can be touched.
    engine::Physics::AddTouchLayers(clickFaceLayer | clickHairLayer);
}

void DoMakeupMain::TimelineEnd() {
    if (playerAni) {
        // Body and face play on separate layers, so she can stand idle and still cry.
        playerAni->Play("Idle", kBaseLayer);
        playerAni->Play("cry", kFaceLayer);
    }
    Show(doMakeupLookCamera, true);
}

void DoMakeupMain::SelectCry() {
    Show(cryFX, true);
    if (playerAni) {
        playerAni->Play("HandsDown", kBaseLayer);
        playerAni->Play("cry", kFaceLayer);
    }
    Show(lookPlayerFaceCamera, true);
}

void DoMakeupMain::SelectDoMakeup() {
    if (playerAni) playerAni->Play("Idle", kBaseLayer);
    Show(cryFX, false);
    isClickFace = true;
    if (_panel) _panel->Show();
    // Set before the face camera is switched on, so that the change to it uses this blend.
    if (_cCamera) _cCamera->defaultBlend = {engine::CameraBlend::Style::EaseInOut, kMakeupBlend};
    Show(lookPlayerFaceCamera, true);
    // With no spots listed the count of 0 is already enough, and the phase ends here.
    ClickGuide();
}

void DoMakeupMain::Update() {
    if (!isClickFace || !engine::Input::anyKeyDown()) return;
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition().XY());
    engine::RaycastHit hit;
    // The face layer is tried first: where a spot and the hair lie under the same point, the spot
    // takes the tap and the hair is left for another.
    if (engine::Physics::Raycast(ray, hit, engine::Physics::kInfinity, clickFaceLayer)) {
        engine::GameObject& spot = hit.collider->gameObject();
        // Takes the spot out of play, so that it is counted once.
        spot.SetActive(false);
        if (_panel) _panel->ClickTips(spot);
        clickFaseCount += 1;
        ClickGuide();
        VolumeTool::ClickButton();
    } else if (engine::Physics::Raycast(ray, hit, engine::Physics::kInfinity, clickHairLayer)) {
        hit.collider->gameObject().SetActive(false);
        Show(hairObject, true);
        isClickHair = true;
        // Hair does not add to the count, so this tap alone does not complete the face.
        ClickGuide();
    }
}

void DoMakeupMain::ClickGuide() {
    // With four spots, the calls at counts 0 to 3 return here and the fourth covered spot goes on.
    if (clickFaseCount < static_cast<int>(clickObject.size())) return;
    // Stops Update from handling more taps, which would otherwise reach this point again and raise
    // the hook twice.
    isClickFace = false;
    if (playerAni) playerAni->CrossFade("happy", kHappyFade, kFaceLayer);
    if (_panel) _panel->isFollow = false;
    ShowCCPanel.Raise();
}

void DoMakeupMain::CloseTween() {
    if (timeline_2) timeline_2->Play();
}

void DoMakeupMain::LookOutfit() {
    Show(lookPlayerClothesCamera, true);
}
