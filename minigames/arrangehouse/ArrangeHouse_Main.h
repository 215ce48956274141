#pragma once

#include <memory>
#include <vector>

#include "engine/animation/PlayableDirector.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "minigames/arrangehouse/ArrangeHouse_Click.h"
#include "minigames/arrangehouse/ArrangeHouse_UIData.h"

// House tidying: the room's areas are played in turn, each tidied by tapping its items, then a
// finale tidies what is left and plays the closing timeline; a skip goes straight there.
class ArrangeHouse_Main : public engine::Component {
public:
    static constexpr double kSkipDelay = 5;
    static constexpr float kPanelDrop = -700;
    // The skip's area count, fixed to the scene's three areas.
    static constexpr int kAreas = 3;

    int goodsLayer = 0;
    engine::Handle<engine::Camera> mainCamera;
    engine::Handle<engine::GameObject> winsFX;
    engine::Prefab vanishFX;
    engine::Handle<engine::GameObject> twinkleFX;
    engine::Handle<engine::PlayableDirector> timrline2;
    engine::Handle<engine::Button> coutinueButton;
    engine::Handle<engine::AudioSource> mainAudioSource;
    std::shared_ptr<const engine::AudioClip> clickAudioClip;
    std::shared_ptr<const engine::AudioClip> overAudioClip;
    std::vector<engine::Handle<ArrangeHouse_Click>> clickArray;
    int index = 0;
    engine::Handle<engine::GameObject> clickObject;
    std::vector<engine::Handle<ArrangeHouse_GoodsBase>> goodsArray;
    engine::Handle<engine::RectTransform> UIPanel;
    std::vector<ArrangeHouse_UIData> _UIData;
    engine::Vector3 panelOrigin;

    // Bound in the scene to start the first area; each area calls it when it is done.
    void PlayNext();
    void ShowUI(const std::vector<ArrangeHouse_GoodsData>& goodsDatas);
    void CloseUI();
    void RefreshUI(ArrangeHouse_GoodsType goodsType);
    void UIPanelInit();
    void CoutinueButton();

    void PlayClickSound();
    void SpawnVanish(engine::Vector3 pos);
    bool finaleDone() const { return finaleDone_; }

protected:
    void Start() override;

private:
    void Finale();

    bool finaleDone_ = false;
};
