#pragma once

#include <array>

#include "engine/animation/Animator.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/math/Vector.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"

// The injured-character game: three taps pull the bullet out of the arm, rubbing the wound with
// the swab wipes the blood away, and a one-second hold bandages the arm; then the closing
// timeline plays. A hint with a pointing hand over the arm leads each step.
class BraskInjuredGame_Main : public engine::Component {
public:
    static constexpr double kBulletMove = 0.15;
    static constexpr double kSwabSlide = 0.5;
    static constexpr float kWipeRate = 0.4f;
    static constexpr double kBandageDelay = 0.2;
    static constexpr double kBandageGrow = 0.5;
    static constexpr double kBandageShrink = 0.5;
    static constexpr const char* kBlendProperty = "_TintColor";
    static constexpr const char* kBandageState = "BengDai Play";
    // The swab rests this far to the side of the follow point, and wipes at this height above it.
    static constexpr engine::Vector3 kSwabAside{-0.5f, 0.05f, 0};
    static constexpr engine::Vector3 kSwabOn{0, 0.05f, 0};
    // The wipe hand sits this far along the world z axis from the follow point.
    static constexpr engine::Vector3 kWipeHand{0, 0, 0.02f};
    static constexpr engine::Vector3 kBulletForce{-14, 40, -8};

    engine::Handle<engine::Transform> bulletObject;
    int bulletLayer = 0;
    int armLayer = 0;
    int vulnusLayer = 0;
    engine::Handle<engine::Transform> uiFollow;
    engine::Handle<engine::GameObject> getBulletPanel;
    engine::Handle<engine::RectTransform> getBulletPanel_HandImage;
    engine::Handle<engine::GameObject> wipeBloodPanel;
    engine::Handle<engine::RectTransform> wipeBloodPanel_HandImage;
    engine::Handle<engine::GameObject> bandagePanel;
    engine::Handle<engine::RectTransform> bandagePanel_HandImage;
    bool isPlay = false;
    bool isGetBullet = true;
    bool isVulnus = false;
    bool isBandage = false;
    std::array<engine::Vector3, 2> bulletPositions{
        {{0, 0, -0.0023f}, {-0.0035f, -0.0012f, -0.0077f}}};
    std::array<engine::Vector3, 2> bulletRotations{{{0, 0, 0}, {0, 49.891f, 0}}};
    int bulletIndex = 0;
    bool GetBulletTween = true;
    engine::Handle<engine::Transform> toolObject;
    engine::Handle<engine::MeshRenderer> vulnusMesh;
    float alphaColor = 0.5f;
    bool isVulnusMouseDown = false;
    engine::Handle<engine::Animator> bandageAni;
    float bandageTime = 0;
    bool isBandageMouseDown = false;
    engine::Handle<engine::PlayableDirector> timrline_1;
    engine::Handle<engine::CanvasScaler> scaler;
    engine::Handle<engine::Camera> _camera;

    // Called by the set-up when the component starts.
    void Play();
    // Places a hint hand over a world point.
    void WorldToUI(engine::Vector3 pos, engine::RectTransform* image) const;

protected:
    void Start() override;
    void Update() override;

private:
    void GetBullet();
    void Vulnus();
    void Bandage();
    void PullOut();
    void WipeDone();
    void BandageDone();
    engine::Vector3 Follow() const;
    engine::Transform* BandageModel() const;
};
