/*
 * Runs one panel of goods to be tapped away. PlayClick turns on playCamera and, after a delay,
 * starts taking taps; a tap sends off all goods of the tapped kind, one after another. isPlay
 * drops once all goods are clicked, and the last one to finish moving turns playCamera off and
 * calls on ArrangeHouse_Main to go on. Init has to run first, because taps need both _Main and the
 * id.
 */
#include "minigames/arrangehouse/ArrangeHouse_Click.h"

#include <algorithm>

#include "engine/input/InputState.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "minigames/arrangehouse/ArrangeHouse_Main.h"

void ArrangeHouse_Click::Init(int id, ArrangeHouse_Main& main) {
    _Main = &main;
    _ID = id;
    if (playCamera) playCamera->SetActive(false);
    // The goods carry this id so that Update can tell its own from those of another panel.
    for (const auto& goods : goodsArray) {
        if (goods) goods->clickID = id;
    }
}

void ArrangeHouse_Click::PlayClick() {
    if (playCamera) playCamera->SetActive(true);
    engine::Tweens::NewSequence().SetTarget(this).AppendInterval(kPanelDelay).AppendCallback([this] {
        // Set only after the delay, so earlier presses are ignored.
        isPlay = true;
        if (_Main) _Main->ShowUI(goodsDatas);
    });
}

void ArrangeHouse_Click::Update() {
    if (!isPlay || !_Main || !engine::Input::GetMouseButtonDown(0)) return;
    const engine::Camera* camera = _Main->mainCamera.Get();
    if (camera == nullptr) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::mousePosition().XY()), hit,
                                  engine::Physics::kInfinity, _Main->goodsLayer)) {
        return;
    }
    const auto* tapped = hit.collider->GetComponent<ArrangeHouse_GoodsBase>();
    if (tapped == nullptr || tapped->GetClickID() != _ID) return;
    const ArrangeHouse_GoodsType kind = tapped->goodsType;
    _Main->PlayClickSound();
    // Counts matching goods only, so three of a kind start at 0, 1 and 2 times kSameKindStep,
    // wherever they stand in the array.
    float k = 0;
    for (const auto& goods : goodsArray) {
        if (!goods || goods->goodsType != kind) continue;
        goods->OnPlayerClick(k * kSameKindStep, [this](engine::Vector3 pos) { OnMoveEnter(pos); },
                             [this] { OnMoveExit(); });
        k += 1;
    }
    _Main->RefreshUI(kind);
    // OnMoveExit closes the panel only when this is false, so it also marks that no taps are left
    // to wait for.
    if (AllClicked()) isPlay = false;
}

bool ArrangeHouse_Click::AllClicked() const {
    // An empty handle counts as clicked, so a good that is gone cannot keep the panel open.
    return std::all_of(goodsArray.begin(), goodsArray.end(),
                       [](const auto& goods) { return !goods || goods->isClick; });
}

void ArrangeHouse_Click::OnMoveEnter(engine::Vector3 pos) {
    if (_Main) _Main->SpawnVanish(pos);
}

void ArrangeHouse_Click::OnMoveExit() {
    if (isPlay) return;
    // Several goods can still be moving after the last tap; an exit that finds one unfinished
    // leaves the closing to a later one.
    const bool allDone = std::all_of(goodsArray.begin(), goodsArray.end(),
                                     [](const auto& goods) { return !goods || goods->isMoveExit; });
    if (!allDone) return;
    if (playCamera) playCamera->SetActive(false);
    if (_Main) {
        _Main->PlayNext();
        _Main->CloseUI();
    }
}
