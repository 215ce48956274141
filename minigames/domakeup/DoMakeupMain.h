#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Hook.h"
#include "engine/core/Object.h"
#include "engine/world/CameraBrain.h"
#include "minigames/domakeup/DoMakeupArtworksPanel.h"

// The makeup game: the crying heroine is offered a cry or her makeup; for the makeup, each tap
// on a spot of her face covers it, a tap on her hair shows a hair object, and once every face
// spot is covered she turns happy and ShowCCPanel hands over to the scene (the dress-up
// chooser). The scene then shows her outfit and plays the closing timeline.
class DoMakeupMain : public engine::Component {
public:
    static constexpr int kBaseLayer = 0;
    static constexpr int kFaceLayer = 1;
    static constexpr float kMakeupBlend = 0.5f;
    static constexpr float kHappyFade = 0.2f;

    engine::Handle<engine::PlayableDirector> timeline_2;
    // States "Idle" and "HandsDown" on layer 0, "cry" and "happy" on layer 1.
    engine::Handle<engine::Animator> playerAni;
    engine::Handle<engine::GameObject> doMakeupLookCamera;
    engine::Handle<DoMakeupArtworksPanel> _panel;
    engine::Handle<engine::GameObject> pancilObject;
    int clothesIndex = 0;
    engine::Handle<engine::GameObject> cryFX;
    engine::Handle<engine::CameraBrain> _cCamera;
    engine::Handle<engine::GameObject> lookPlayerFaceCamera;
    engine::Handle<engine::GameObject> lookPlayerClothesCamera;
    int clickFaceLayer = 0;
    int clickHairLayer = 0;
    engine::Handle<engine::GameObject> hairObject;
    bool isClickHair = false;
    bool isClickFace = false;
    int clickFaseCount = 0;
    // The face spots, each with its collider on the face layer.
    std::vector<engine::Handle<engine::GameObject>> clickObject;
    engine::Hook<> ShowCCPanel;

    // Bound in the scene: the opening timeline's end, the two choices, the outfit view and the
    // closing timeline.
    void TimelineEnd();
    void SelectCry();
    void SelectDoMakeup();
    void ClickGuide();
    void CloseTween();
    void LookOutfit();
    bool ChangingClothes(int clothesID) const { return clothesID != clothesIndex; }

protected:
    void Start() override;
    void Update() override;

private:
    static void Show(const engine::Handle<engine::GameObject>& object, bool shown);
};
