/*
 * Steps through the areas with one counter, index, which holds the next area to play. Start must
 * run first: it initialises the areas and records the panel's place. PlayNext then starts an area
 * or, past the last one, the finale. ShowUI, RefreshUI and CloseUI drive the item panel, and
 * CoutinueButton jumps the counter to the end.
 */
#include "minigames/arrangehouse/ArrangeHouse_Main.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/tween/RectTransformTweens.h"
#include "engine/tween/Tweens.h"

void ArrangeHouse_Main::Start() {
    for (std::size_t i = 0; i < clickArray.size(); ++i) {
        if (clickArray[i]) clickArray[i]->Init(static_cast<int>(i), *this);
    }
    UIPanelInit();
    if (coutinueButton) {
        coutinueButton->gameObject().SetActive(false);
        coutinueButton->onClick.Add(this, [this] { CoutinueButton(); });
    }
    engine::Physics::AddTouchLayers(goodsLayer);
}

void ArrangeHouse_Main::UIPanelInit() {
    if (!UIPanel) return;
    // The scene position is the shown position, so it is saved before the panel is lowered. A
    // second call would save the lowered position instead and ShowUI would bring the panel to the
    // wrong place.
    panelOrigin = UIPanel->anchoredPosition3D();
    UIPanel->SetAnchoredPosition3D(panelOrigin + engine::Vector3{0, kPanelDrop, 0});
    UIPanel->gameObject().SetActive(false);
}

void ArrangeHouse_Main::PlayNext() {
    // With three areas, the first three calls play areas 0 to 2 and the fourth reaches the finale.
    if (index >= static_cast<int>(clickArray.size())) {
        Finale();
        return;
    }
    // The skip button appears only some time after the first area has started.
    if (index == 0) {
        engine::Tweens::NewSequence().SetTarget(this).AppendInterval(kSkipDelay).AppendCallback([this] {
            if (coutinueButton) coutinueButton->gameObject().SetActive(true);
        });
    }
    if (ArrangeHouse_Click* area = clickArray[static_cast<std::size_t>(index)].Get()) area->PlayClick();
    // While an area plays, index already points past it, so the area's own call at its end moves
    // on.
    index += 1;
}

void ArrangeHouse_Main::Finale() {
    // Once only: an area that ends after a skip asks again, and the sound and the timeline must
    // not play twice.
    if (finaleDone_) return;
    finaleDone_ = true;
    if (mainAudioSource && overAudioClip) mainAudioSource->PlayOneShot(overAudioClip);
    if (coutinueButton) coutinueButton->gameObject().SetActive(false);
    if (winsFX) winsFX->SetActive(true);
    // Items tapped earlier ignore this call through their isClick check, and the kinds accept
    // empty callbacks.
    for (const auto& goods : goodsArray) {
        if (goods) goods->OnPlayerClick(0.5f, nullptr, nullptr);
    }
    // Late enough for the items: after their 0.5 second delay, the slowest movement takes another
    // 0.5 and ends at 1.0.
    engine::Tweens::NewSequence().SetTarget(this).AppendInterval(1.5).AppendCallback([this] {
        if (twinkleFX) twinkleFX->SetActive(true);
        if (timrline2) timrline2->Play();
    });
}

void ArrangeHouse_Main::ShowUI(const std::vector<ArrangeHouse_GoodsData>& goodsDatas) {
    if (!UIPanel) return;
    UIPanel->gameObject().SetActive(true);
    if (clickObject) clickObject->SetActive(true);
    // Stops at the shorter list; icons beyond the area's data keep what they had.
    for (std::size_t i = 0; i < _UIData.size() && i < goodsDatas.size(); ++i) {
        _UIData[i].Init(goodsDatas[i]);
    }
    engine::DOAnchorPos3D(*UIPanel, panelOrigin, 0.5).SetEase(engine::Ease::OutBack);
}

void ArrangeHouse_Main::CloseUI() {
    if (!UIPanel) return;
    // The completion callback holds its own copy of the handle and tests it, as the panel may be
    // gone when the slide ends.
    engine::DOAnchorPos3D(*UIPanel, panelOrigin + engine::Vector3{0, kPanelDrop, 0}, 0.5)
        .SetEase(engine::Ease::InBack)
        .OnComplete([panel = UIPanel] {
            if (panel) panel->gameObject().SetActive(false);
        });
}

void ArrangeHouse_Main::RefreshUI(ArrangeHouse_GoodsType goodsType) {
    if (clickObject) clickObject->SetActive(false);
    for (ArrangeHouse_UIData& icon : _UIData) {
        // One tidied item marks at most one icon, the first of its kind.
        if (icon.ClickGoods(goodsType)) break;
    }
}

void ArrangeHouse_Main::CoutinueButton() {
    for (const auto& area : clickArray) {
        if (!area) continue;
        // The areas are stopped and their items hidden before the finale starts.
        area->isPlay = false;
        for (const auto& goods : area->goodsArray) {
            if (goods) goods->gameObject().SetActive(false);
        }
    }
    // Puts the counter at the end of the three areas, so that PlayNext takes its finale branch.
    index = kAreas;
    PlayNext();
    CloseUI();
}

void ArrangeHouse_Main::PlayClickSound() {
    if (mainAudioSource && clickAudioClip) mainAudioSource->PlayOneShot(clickAudioClip);
}

void ArrangeHouse_Main::SpawnVanish(engine::Vector3 pos) {
    vanishFX.Instantiate(pos, engine::Quaternion::Identity());
}
