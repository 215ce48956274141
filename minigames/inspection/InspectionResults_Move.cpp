/*
 * Moves a point to the right and reads the money from its height, drawing the path as line
 * segments. Update chooses the vertical motion: the end run first, then steering by the button, or
 * a forced run towards toMoney that a door started in OnTriggerEnter. Each moving frame finishes
 * in Tail, which recomputes the money and adds a line point. CreateLevel builds doors only while
 * the player steers, and the distance it waits is restarted by TriggerStop.
 */
#include "minigames/inspection/InspectionResults_Move.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Haptics.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/InputState.h"
#include "engine/localization/NumberText.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "minigames/common/HeadUpPanels.h"
#include "minigames/common/WorldToHint.h"
#include "minigames/inspection/InspectionResults_Trigger.h"
#include "shell/base/ui/UIManager.h"

namespace {
constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kRed{1, 0, 0, 1};
}  // namespace

void InspectionResults_Move::SetIsPlay(bool play) {
    isPlay = play;
    if (UIPanel) UIPanel->SetActive(true);
    if (UIManager* panels = UIManager::UI.Get()) panels->CloseAllPanel();
}

engine::Vector3 InspectionResults_Move::WorldToUI(engine::Vector3 pos) const {
    if (!mainCamera || !scaler) return {};
    return WorldToHint(*mainCamera, *scaler, pos);
}

void InspectionResults_Move::PlaceMoneyLabel() {
    if (moneyObject) moneyObject->SetAnchoredPosition3D(WorldToUI(transform().position()));
}

void InspectionResults_Move::Start() {
    lineObjectColor = LineObjectColor::Not;
    // Here the height comes from the money, the reverse of SetMoney: 500 at an interval of 0.04
    // gives y = 20.
    transform().localPosition = {0, money * interval, 0};
    tempPosition = transform().position();
    if (moneyText) moneyText->text = '$' + engine::NumberText::General(money);
    PlaceMoneyLabel();
}

void InspectionResults_Move::FixedUpdate() {
    PlaceMoneyLabel();
}

void InspectionResults_Move::PlayClip(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (mainAudioSource && clip) mainAudioSource->PlayOneShot(clip);
}

void InspectionResults_Move::Update() {
    const float dt = static_cast<float>(engine::Time::deltaTime());
    engine::Transform& t = transform();
    // Tested before isPlay and the button, so the mover runs on without input until the end
    // sequence clears the flag.
    if (isEndTrigger) {
        t.localPosition.x += kForwardSpeed * dt;
        // A falling line turns into a climb at speed 1. Otherwise the current speed stays, which
        // may still be that of an unfinished upward door run.
        if (lineObjectColor == LineObjectColor::Red) {
            speed = 1;
            StartSegment(LineObjectColor::Green);
        }
        t.localPosition.y += speed * dt;
        Tail();
        return;
    }
    if (!isPlay) return;
    const bool pressed = engine::Input::GetMouseButtonDown(0);
    if (pressed && handPanel) handPanel->SetActive(false);
    if (!buttonDownPlay) {
        // The first press only arms the mover; it starts on the next frame.
        if (pressed) buttonDownPlay = true;
        return;
    }
    t.localPosition.x += kForwardSpeed * dt;
    if (!isTrigger) {
        if (engine::Input::GetMouseButton(0)) {
            EnsureSegment(LineObjectColor::Green);
            t.localPosition.y += kClimbSpeed * dt;
        } else {
            EnsureSegment(LineObjectColor::Red);
            t.localPosition.y -= kClimbSpeed * dt;
        }
        CreateLevel();
    } else if (isUpMove) {
        EnsureSegment(LineObjectColor::Green);
        t.localPosition.y += speed * dt;
        // The money is the value left by the previous frame's Tail, so a run ends on the frame
        // after the target was crossed, slightly beyond it.
        if (money > toMoney) TriggerStop();
        CreadeText();
    } else {
        EnsureSegment(LineObjectColor::Red);
        t.localPosition.y -= speed * dt;
        // The money never drops below zero, so with a target of 0 the first test could not
        // succeed; the second one ends that run.
        if (money < toMoney || money == 0) TriggerStop();
    }
    Tail();
}

void InspectionResults_Move::Tail() {
    // Comes first because it may lift the mover back to y = 0, and the line point must use the
    // corrected position.
    SetMoney();
    engine::Transform& t = transform();
    const engine::Vector3 here = t.position();
    if (engine::LineRenderer* segment = line.Get()) {
        // StartSegment leaves index at 1 with point 0 set, so the first call here writes point 1
        // and the count stays one above the last index.
        segment->SetPositionCount(static_cast<std::size_t>(index) + 1);
        segment->SetPosition(static_cast<std::size_t>(index), here);
        index += 1;
    }
    // Uses the mover's previous position, so it has to run before tempPosition is overwritten
    // below.
    if (arrowRotate) arrowRotate->SetRotation(engine::Quaternion::LookRotation(tempPosition - arrowRotate->position()));
    tempPosition = here;
}

// Keeps one segment for each run of a colour; calling StartSegment directly would create a new
// object every frame.
void InspectionResults_Move::EnsureSegment(LineObjectColor color) {
    if (lineObjectColor != color) StartSegment(color);
}

// Earlier segments are left in place, so the whole path stays visible. Without a parent nothing
// changes, not even the current colour.
void InspectionResults_Move::StartSegment(LineObjectColor color) {
    if (!parent) return;
    const engine::Prefab& prefab = color == LineObjectColor::Green ? lineObjectGreen : lineObjectRed;
    engine::GameObject* segment =
        prefab.Instantiate(parent->position(), engine::Quaternion::Identity(), parent.Get());
    line = segment != nullptr ? segment->GetComponent<engine::LineRenderer>() : nullptr;
    index = 1;
    if (engine::LineRenderer* made = line.Get()) {
        made->SetPositionCount(1);
        // The previous position is where the last segment ended, so the two lines join without a
        // gap.
        made->SetPosition(0, tempPosition);
    }
    if (arrowSprite) arrowSprite->color = color == LineObjectColor::Green ? kGreen : kRed;
    lineObjectColor = color;
}

void InspectionResults_Move::SetMoney() {
    engine::Transform& t = transform();
    if (t.localPosition.y < 0) t.localPosition.y = 0;
    money = std::max(t.localPosition.y / interval, 0.0f);
    if (moneyText) moneyText->text = '$' + engine::NumberText::Fixed(money, 2);
}

void InspectionResults_Move::TriggerStop() {
    isTrigger = false;
    speed = 1;
    // Restarts the wait for doors from here, so the next wave comes kWaveDistance after the run's
    // end.
    createDic = transform().localPosition.x;
}

// The upper bound is exclusive, so 3, 6 and 9 out of 1 to 10 give 4 and the other seven give 2.
// The result is never 0, which the dividing doors rely on.
int InspectionResults_Move::GetNumber() {
    return engine::Random::Range(1, 11) % 3 == 0 ? 4 : 2;
}

void InspectionResults_Move::CreateLevel() {
    const engine::Vector3 here = transform().localPosition;
    // A wave built at x = 100 sets createDic to 150, so the next one is due at x = 165 unless a
    // door run moves the mark.
    if (here.x - createDic < kWaveDistance) return;
    for (const auto& group : tempTriggerObject) {
        if (group) engine::GameObject::Destroy(group.Get());
    }
    tempTriggerObject.clear();
    if (triggerBase && parent && !levelDoorArray.empty()) {
        for (std::size_t i = 0; i < triggerBase->childCount(); ++i) {
            const engine::Vector3 marker = triggerBase->GetChild(i)->localPosition;
            const float y = here.y + marker.y;
            // Markers that would fall below local y = 10 are skipped, so a low mover gets fewer
            // doors.
            if (y < kLowestDoor) continue;
            const int pick = engine::Random::Range(0, static_cast<int>(levelDoorArray.size()));
            engine::GameObject* group =
                levelDoorArray[static_cast<std::size_t>(pick)].Instantiate(parent.Get());
            if (group == nullptr) continue;
            group->transform().localPosition = {here.x + marker.x, y, here.z + marker.z};
            // Drawn once per group, so both doors of a pair carry the same number.
            const int factor = GetNumber();
            if (auto* door = group->GetComponent<InspectionResults_Trigger>()) {
                door->Init(factor);
            } else {
                for (std::size_t child = 0; child < 2 && child < group->transform().childCount(); ++child) {
                    if (auto* pair = group->transform().GetChild(child)->GetComponent<InspectionResults_Trigger>())
                        pair->Init(factor);
                }
            }
            tempTriggerObject.emplace_back(group);
        }
    }
    // Moved on even when nothing was built, or the whole attempt would repeat every frame.
    createDic = here.x + kWaveSpacing;
}

// Pops up one word per interval during an upward run. Words are reused: a finished one goes back
// to textArray, and a new one is made only when no live handle is left there.
void InspectionResults_Move::CreadeText() {
    textCD += engine::Time::deltaTime();
    if (textCD < kWordInterval) return;
    textCD = 0;
    engine::RectTransform* word = nullptr;
    while (!textArray.empty() && word == nullptr) {
        word = textArray.front().Get();
        textArray.pop_front();
    }
    if (word == nullptr && SetTextParent) {
        if (engine::GameObject* made = textObject.Instantiate(SetTextParent.Get())) {
            word = engine::RectTransform::Of(*made);
        }
    }
    if (word == nullptr) return;
    if (auto* label = word->gameObject().GetComponentInChildren<engine::Text>(true)) {
        label->text = toText[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(toText.size())))];
        if (!textColor.empty()) {
            label->color = textColor[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(textColor.size())))];
        }
    }
    // Each axis is offset by 100 to 199 units with a random sign, which keeps words away from the
    // centre.
    const float a = static_cast<float>(engine::Random::Range(100, 200));
    const float b = static_cast<float>(engine::Random::Range(100, 200));
    const float sx = engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
    const float sy = engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
    word->SetAnchoredPosition({sx * a, sy * b});
    word->localScale = engine::Vector3::Zero();
    word->gameObject().SetActive(true);
    // The word lives for one second in all (0.35 + 0.3 + 0.35), so at one word every 0.15 seconds
    // about seven are in use at once.
    engine::Tweens::NewSequence()
        .SetTarget(word)
        .Append(engine::DOScale(*word, 1, 0.35))
        .Append(engine::DOScale(*word, 0.95f, 0.3))
        .Append(engine::DOScale(*word, 0, 0.35))
        .AppendCallback([this, handle = engine::Handle<engine::RectTransform>(word)] {
            if (!handle) return;
            textArray.push_back(handle);
            handle->gameObject().SetActive(false);
        });
    PlayClip(textAudioClip);
}

void InspectionResults_Move::OnTriggerEnter(engine::Collider& other) {
    if (isEndTrigger) return;
    const std::string& tag = other.gameObject().tag;
    // Trigger uses the door up, so isTrigger is tested first; a door touched during a run neither
    // fires nor changes the target.
    if (tag == kDoorTag && !isTrigger) {
        auto* door = other.GetComponent<InspectionResults_Trigger>();
        if (door != nullptr && door->Trigger()) {
            isTrigger = true;
            const float n = static_cast<float>(door->GetNumber());
            if (door->isUpMove) {
                isUpMove = true;
                toMoney = money * n;
                PlayClip(upAudioClip);
                engine::Haptics::Play(engine::HapticPreset::Success);
            } else {
                isUpMove = false;
                toMoney = money / n;
                PlayClip(downAudioClip);
                engine::Haptics::Play(engine::HapticPreset::Failure);
            }
            // Raised inside the physics step: the frame time there is the fixed step.
            const float step = static_cast<float>(engine::Time::fixedDeltaTime());
            // The speed covers the height difference in 100 fixed steps, but is at least 30. With
            // a step of 0.02, going from 1000 to 4000 is 120 units at speed 60, while 500 to 1000
            // is 20 units and would give 10, so 30 is used.
            speed = std::max(interval * std::abs(toMoney - money) / step / 100, 30.0f);
            for (const auto& group : tempTriggerObject) {
                if (group) engine::GameObject::Destroy(group.Get(), static_cast<float>(kWaveFade));
            }
            // The groups are already due for destruction, so forgetting them keeps CreateLevel
            // from destroying them again.
            tempTriggerObject.clear();
        }
    }
    if (tag == kEndTag) {
        isEndTrigger = true;
        engine::Tweens::NewSequence().SetTarget(this).AppendInterval(kEndDelay).AppendCallback([this] {
            isEndTrigger = false;
            SetIsPlay(false);
            if (timeline2) timeline2->Play();
            // Has to follow SetIsPlay, which switches this panel on even when it is passed false.
            if (UIPanel) UIPanel->SetActive(false);
            OpenHeadUpPanels();
        });
    }
}
