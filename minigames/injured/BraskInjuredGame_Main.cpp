/*
 * Runs the game as a chain of stages, with Update calling the handler of the stage whose flag is
 * set while isPlay holds. When a stage ends it clears its own flag first and then starts a tween
 * sequence, and that sequence's last callback sets the next stage's flag. Input is therefore
 * ignored during the transitions. Start sets the flags and calls Play, and BandageDone clears
 * isPlay and ends the chain.
 */
#include "minigames/injured/BraskInjuredGame_Main.h"

#include "engine/core/FrameClock.h"
#include "engine/input/InputState.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "minigames/common/WorldToHint.h"

namespace {

void Show(const engine::Handle<engine::GameObject>& panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

// The pointer's ray from the main camera onto one layer mask, without length limit.
bool PointerHits(int layerMask, engine::RaycastHit& hit) {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return false;
    return engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::mousePosition().XY()),
                                    hit, engine::Physics::kInfinity, layerMask);
}

}  // namespace

void BraskInjuredGame_Main::Start() {
    Show(getBulletPanel, false);
    Show(wipeBloodPanel, false);
    Show(bandagePanel, false);
    isPlay = false;
    isGetBullet = true;
    isVulnus = false;
    isBandage = false;
    // The layer fields are bit masks, which is why they can be joined with OR here and passed as
    // they are to the raycasts.
    engine::Physics::AddTouchLayers(bulletLayer | armLayer | vulnusLayer);
    Play();
}

void BraskInjuredGame_Main::Play() {
    isPlay = true;
    WorldToUI(Follow(), getBulletPanel_HandImage.Get());
    Show(getBulletPanel, true);
}

void BraskInjuredGame_Main::WorldToUI(engine::Vector3 pos, engine::RectTransform* image) const {
    if (!_camera || !scaler || image == nullptr) return;
    image->SetAnchoredPosition3D(WorldToHint(*_camera, *scaler, pos));
}

engine::Vector3 BraskInjuredGame_Main::Follow() const {
    return uiFollow ? uiFollow->position() : engine::Vector3{};
}

// The model is the animator's second child. With fewer than two children the result is null, and
// callers skip the scaling but still move to the next stage.
engine::Transform* BraskInjuredGame_Main::BandageModel() const {
    if (!bandageAni || bandageAni->transform().childCount() < 2) return nullptr;
    return bandageAni->transform().GetChild(1);
}

void BraskInjuredGame_Main::Update() {
    if (!isPlay) return;
    if (isGetBullet) {
        WorldToUI(Follow(), getBulletPanel_HandImage.Get());
        GetBullet();
    }
    if (isVulnus) {
        WorldToUI(Follow() + kWipeHand, wipeBloodPanel_HandImage.Get());
        Vulnus();
    }
    if (isBandage) Bandage();
}

// GetBulletTween is true when the bullet is at rest, so taps during a move are dropped. With two
// positions, the taps at index 0 and 1 move the bullet, and the third finds index 2 and calls
// PullOut.
void BraskInjuredGame_Main::GetBullet() {
    if (!engine::Input::GetMouseButtonDown(0) || !GetBulletTween) return;
    engine::RaycastHit hit;
    if (!PointerHits(bulletLayer, hit)) return;
    Show(getBulletPanel, false);
    if (bulletIndex >= static_cast<int>(bulletPositions.size())) {
        PullOut();
        return;
    }
    // The tap counts at once; the move goes to the place of the tap it was counted for.
    const auto step = static_cast<std::size_t>(bulletIndex);
    bulletIndex += 1;
    engine::Transform* bullet = bulletObject.Get();
    if (bullet == nullptr) return;
    // Cleared only once a bullet is known to exist, because nothing but the end of the tween below
    // sets it again.
    GetBulletTween = false;
    engine::DOLocalMove(*bullet, bulletPositions[step], kBulletMove);
    // Move and rotation last equally long, so one completion callback serves both. It tests a
    // handle because the component may be gone by then.
    engine::DOLocalRotate(*bullet, bulletRotations[step], kBulletMove)
        .OnComplete([game = engine::Handle<BraskInjuredGame_Main>(this)] {
            if (game) game->GetBulletTween = true;
        });
}

void BraskInjuredGame_Main::PullOut() {
    if (engine::Transform* bullet = bulletObject.Get()) {
        // Detached before gravity and force are applied, so the bullet no longer moves with its
        // former parent.
        bullet->SetParent(nullptr, true);
        if (auto* collider = bullet->gameObject().GetComponent<engine::Collider>())
            collider->isTrigger = false;
        if (auto* body = bullet->gameObject().GetComponent<engine::Rigidbody>()) {
            body->useGravity = true;
            body->AddForce(kBulletForce);
        }
        engine::GameObject::Destroy(&bullet->gameObject(), 1);
    }
    isGetBullet = false;
    engine::Sequence slideIn = engine::Tweens::NewSequence().SetTarget(this);
    if (toolObject) {
        toolObject->SetPosition(Follow() + kSwabAside);
        slideIn.Append(engine::DOMove(*toolObject, Follow() + kSwabOn, kSwabSlide));
    }
    // The callback is appended even without a swab object, so the wiping stage starts in either
    // case.
    slideIn.AppendCallback([this] {
        WorldToUI(Follow() + kWipeHand, wipeBloodPanel_HandImage.Get());
        Show(wipeBloodPanel, true);
        isVulnus = true;
    });
}

// Wiping needs a press made during this stage, so a finger still held from before does nothing.
// The arm ray moves the swab, and only a further hit on the wound layer counts as wiping.
void BraskInjuredGame_Main::Vulnus() {
    if (engine::Input::GetMouseButtonDown(0)) {
        isVulnusMouseDown = true;
        Show(wipeBloodPanel, false);
    }
    if (!engine::Input::GetMouseButton(0) || !isVulnusMouseDown) return;
    engine::RaycastHit hit;
    if (!PointerHits(armLayer, hit)) return;
    if (toolObject) toolObject->SetPosition(hit.point);
    if (!PointerHits(vulnusLayer, hit)) return;
    // Starting at 0.5 and losing 0.4 a second, the blood is gone after 1.25 seconds of contact in
    // total.
    alphaColor -= kWipeRate * static_cast<float>(engine::Time::deltaTime());
    if (vulnusMesh) vulnusMesh->material().SetColor(kBlendProperty, {0.5f, 0.5f, 0.5f, alphaColor});
    if (alphaColor <= 0) WipeDone();
}

void BraskInjuredGame_Main::WipeDone() {
    // Cleared at once so that Vulnus cannot run again and start this transition twice.
    isVulnus = false;
    engine::Transform* model = BandageModel();
    if (bandageAni) bandageAni->gameObject().SetActive(true);
    // Scaled to zero in the same frame as the activation, so the model does not appear at full
    // size before it grows.
    if (model != nullptr) model->localScale = engine::Vector3::Zero();
    // The swab slides away while the bandage grows in, both after the pause.
    engine::Sequence comeIn =
        engine::Tweens::NewSequence().SetTarget(this).AppendInterval(kBandageDelay);
    // Insert places both tweens at the same moment, so they overlap: with a delay of 0.2 and a
    // length of 0.5 they end together at 0.7 seconds.
    if (toolObject)
        comeIn.Insert(kBandageDelay,
                      engine::DOMove(*toolObject, Follow() + kSwabAside, kBandageGrow));
    if (model != nullptr) {
        comeIn.Insert(kBandageDelay, engine::DOScale(*model, engine::Vector3::One(), kBandageGrow)
                                         .SetEase(engine::Ease::OutBack));
    }
    comeIn.AppendCallback([this] {
        Show(bandagePanel, true);
        isBandage = true;
    });
}

void BraskInjuredGame_Main::Bandage() {
    if (engine::Input::GetMouseButtonDown(0)) {
        Show(bandagePanel, false);
        isBandageMouseDown = true;
    }
    if (!engine::Input::GetMouseButton(0) || !isBandageMouseDown) return;
    bandageTime += static_cast<float>(engine::Time::deltaTime());
    if (bandageAni) bandageAni->Play(kBandageState, 0, bandageTime);
    if (bandageTime >= 1) BandageDone();
}

void BraskInjuredGame_Main::BandageDone() {
    isBandage = false;
    isPlay = false;
    engine::Sequence close = engine::Tweens::NewSequence().SetTarget(this);
    if (engine::Transform* model = BandageModel()) {
        close.Append(engine::DOScale(*model, engine::Vector3::Zero(), kBandageShrink)
                         .SetEase(engine::Ease::InBack));
    }
    close.AppendCallback([this] {
        if (timrline_1) timrline_1->Play();
    });
}
