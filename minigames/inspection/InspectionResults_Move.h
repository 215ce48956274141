/*
 * Declares the mover's tuning values, scene handles and running state. Money and height are one
 * quantity in two units, tied by interval: the height follows the money at the start, and the
 * money follows the height from then on. The contact handler sets isTrigger and isEndTrigger, and
 * Update reads them to choose the motion.
 */
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/PlayableDirector.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/math/Color.h"
#include "engine/physics/ContactListener.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"

// The inspection chart's mover: it travels right and draws the money as a line that climbs
// (green) while the finger is down and falls (red) when it is up; doors multiply or divide the
// money on the way, and the end line finishes the game.
class InspectionResults_Move : public engine::Component, public engine::ContactListener {
public:
    // Not matches neither drawing colour, so the first EnsureSegment call always asks for a new
    // segment.
    enum class LineObjectColor { Not = 0, Green = 1, Red = 2 };

    static constexpr float kForwardSpeed = 10;
    static constexpr float kClimbSpeed = 12;
    static constexpr float kWaveDistance = 15;
    // Added to createDic after a wave, on top of kWaveDistance, so undisturbed waves are 65 units
    // apart.
    static constexpr float kWaveSpacing = 50;
    static constexpr float kLowestDoor = 10;
    static constexpr double kWordInterval = 0.15;
    static constexpr double kEndDelay = 1.2;
    static constexpr double kWaveFade = 0.5;
    static constexpr const char* kDoorTag = "Tag 1";
    static constexpr const char* kEndTag = "Tag 2";

    engine::Prefab lineObjectGreen;
    engine::Prefab lineObjectRed;
    engine::Handle<engine::Transform> parent;
    engine::Handle<engine::Transform> arrowRotate;
    engine::Handle<engine::SpriteRenderer> arrowSprite;
    engine::Handle<engine::PlayableDirector> timeline2;
    engine::Handle<engine::Transform> SetTextParent;
    engine::Prefab textObject;
    // Vertical speed of door runs and the end run only; steering uses kClimbSpeed.
    float speed = 1;
    float money = 500;
    LineObjectColor lineObjectColor = LineObjectColor::Not;
    bool isPlay = false;
    bool buttonDownPlay = false;
    engine::Handle<engine::LineRenderer> line;
    // The next point to write in the current line.
    int index = 0;
    // World position at the end of the previous moving frame, where a new segment begins.
    engine::Vector3 tempPosition;
    engine::Handle<engine::GameObject> handPanel;
    // Height per unit of money. It is used as a divisor, so it must not be zero.
    float interval = 0.04f;
    engine::Handle<engine::GameObject> UIPanel;
    engine::Handle<engine::CanvasScaler> scaler;
    engine::Handle<engine::Camera> mainCamera;
    engine::Handle<engine::Text> moneyText;
    engine::Handle<engine::RectTransform> moneyObject;
    std::vector<engine::Color> textColor;
    engine::Handle<engine::AudioSource> mainAudioSource;
    std::shared_ptr<const engine::AudioClip> upAudioClip;
    std::shared_ptr<const engine::AudioClip> downAudioClip;
    std::shared_ptr<const engine::AudioClip> textAudioClip;
    // True from the moment a door fires until the money passes toMoney; the button does not steer
    // meanwhile.
    bool isTrigger = false;
    bool isEndTrigger = false;
    float toMoney = 0;
    bool isUpMove = false;
    std::vector<engine::Prefab> levelDoorArray;
    engine::Handle<engine::Transform> triggerBase;
    std::array<std::string, 7> toText{"VOLO", "SOVALUE", "WOW", "MUCHRICH", "SUCH MONEY", "CURRENCY", "SUCHCOIN"};
    // The local x from which CreateLevel measures; it may lie ahead of the mover.
    float createDic = 0;
    // The current wave, kept so that it can be removed when a door fires or the next wave is
    // built.
    std::vector<engine::Handle<engine::GameObject>> tempTriggerObject;
    // Hidden words whose animation has ended, ready for reuse.
    std::deque<engine::Handle<engine::RectTransform>> textArray;
    double textCD = 0;

    // Bound in the chapter: true starts the game.
    void SetIsPlay(bool play);
    // Gives the zero vector when the camera or the scaler is missing.
    engine::Vector3 WorldToUI(engine::Vector3 pos) const;
    void SetMoney();
    void TriggerStop();
    void CreateLevel();
    void CreadeText();
    static int GetNumber();

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void StartSegment(LineObjectColor color);
    void EnsureSegment(LineObjectColor color);
    void Tail();
    void PlaceMoneyLabel();
    void PlayClip(const std::shared_ptr<const engine::AudioClip>& clip);
};
