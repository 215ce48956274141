/*
 * Flies pooled pictures from their parent's origin to a counter icon. Play takes a copy for each
 * flight from GetItem, sizes and turns it, and hands it to ItemTween with its start delay. The
 * flight's last callback gives the copy to SetItem, which returns it to the pool for a later
 * burst. SetOwner has to be called before Play, since without a living owner finished copies are
 * not returned.
 */
#include "economy/FlyInPool.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kSpreadMax = 150;
constexpr float kBurstMin = 200;
constexpr float kBurstMax = 450;
constexpr float kBurstSpeed = 2000;
constexpr float kArrivalSpeed = 2500;
constexpr float kShortestDirection = 0.00001f;

// Draws the size first and the sign separately, giving a value between -150 and 150.
float SpreadComponent() {
    const float value = engine::Random::Range(0.0f, kSpreadMax);
    return engine::Random::Range(0, 2) == 1 ? -value : value;
}

}  // namespace

void FlyInPool::Play(const Burst& burst, const engine::Transform& target) {
    double delay = 0;
    for (int k = 1; k <= burst.count; ++k) {
        const int stepped = k - burst.stepOffset;
        // The delay accumulates. With stepEvery 2, stepOffset 1 and delayStep 0.1, copies 1 and 2
        // start at 0, copies 3 and 4 at 0.1 and copy 5 at 0.2. stepEvery must not be 0, because
        // the remainder would be undefined.
        if (stepped > 0 && stepped % burst.stepEvery == 0) delay += burst.delayStep;
        engine::Transform* item = GetItem(burst.sprite);
        if (item == nullptr) return;
        if (burst.size) {
            if (auto* rect = engine::RectTransform::Of(item->gameObject())) {
                rect->SetSize(*burst.size);
            }
        }
        item->SetLocalEulerAngles(burst.rotation);
        ItemTween(*item, target, delay);
    }
}

engine::Transform* FlyInPool::GetItem(const std::shared_ptr<const engine::Sprite>& sprite) {
    engine::Transform* item = nullptr;
    // Pooled handles whose copy has been destroyed yield null and are dropped here until a living
    // one turns up or the pool is empty.
    while (item == nullptr && !items.empty()) {
        item = items.front().Get();
        items.pop_front();
    }
    if (item == nullptr) {
        if (!itemObject || !itemParent) {
            engine::Debug::LogError("A counter's fly-in needs its picture template and parent");
            return nullptr;
        }
        engine::GameObject* copy = itemObject.Instantiate(itemParent.Get(), false);
        if (copy == nullptr) return nullptr;
        item = &copy->transform();
    }
    // A reused copy still lies at the icon where its last flight ended, so it goes back to the
    // origin before ItemTween reads its position.
    item->localPosition = engine::Vector3::Zero();
    if (auto* image = item->gameObject().GetComponent<engine::Image>()) image->sprite = sprite;
    return item;
}

void FlyInPool::ItemTween(engine::Transform& item, const engine::Transform& toPos,
                          double waitTime) {
    engine::Vector3 direction{SpreadComponent(), SpreadComponent(), 0};
    const float length = direction.Magnitude();
    // Scales the direction to length 1, so (30, 40) becomes (0.6, 0.8) and a distance of 300 moves
    // the copy by (180, 240). A near-zero draw would divide by almost nothing, so it gives no
    // burst offset instead.
    direction = length < kShortestDirection ? engine::Vector3::Zero() : direction / length;
    const float distance = engine::Random::Range(kBurstMin, kBurstMax);
    const engine::Vector3 burst = item.position() + direction * distance;
    // Read once, before the delay: an icon that moves during the flight is not followed.
    const engine::Vector3 target = toPos.position();

    engine::Handle<engine::Transform> copy(&item);
    std::weak_ptr<engine::ObjectLife> owner = owner_;
    engine::Tweens::NewSequence()
        .AppendInterval(waitTime)
        .AppendCallback([copy] {
            if (copy) copy->gameObject().SetActive(true);
        })
        // The first hop's length is the burst point's distance from the world origin.
        .Append(engine::DOMove(item, burst, burst.Magnitude() / kBurstSpeed))
        .Append(
            engine::DOMove(item, target, engine::Vector3::Distance(burst, target) / kArrivalSpeed))
        .AppendCallback([this, copy, owner] {
            // The owner's life is checked before SetItem touches this pool, because the sequence
            // can outlast the panel that holds it.
            const auto life = owner.lock();
            if (copy && life && life->alive) SetItem(*copy);
        })
        .SetUpdate(true)
        .SetTarget(&item);
}

void FlyInPool::SetItem(engine::Transform& item) {
    // Hidden before it is pooled, so idle copies do not stay visible on the icon; the next flight
    // activates the copy after its delay.
    item.gameObject().SetActive(false);
    items.emplace_back(&item);
}
