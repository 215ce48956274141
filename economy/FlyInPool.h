#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Sprite.h"
#include "engine/math/Vector.h"

// The reward fly-in of a counter panel: pooled copies of a small picture that spring out from
// the origin of their parent and fly into a counter icon, on unscaled time (they also fly while
// a popup holds the game paused). Copies are made only when the pool is empty and never freed
// before the panel.
class FlyInPool {
public:
    // How one burst is laid out.
    struct Burst {
        int count = 0;
        std::shared_ptr<const engine::Sprite> sprite;
        // Local rotation of each copy, in degrees.
        engine::Vector3 rotation;
        // The copies' size; none keeps the size the copy has.
        std::optional<engine::Vector2> size;
        // Added to the start delay before copy k (counted from 1) when k - stepOffset is a
        // positive multiple of `stepEvery`; 0 starts them all at once.
        double delayStep = 0;
        int stepEvery = 1;
        int stepOffset = 0;
    };

    // The flying picture: an image template, inactive, copied as needed.
    engine::Prefab itemObject;
    // Parent of the copies; their flights start at its origin.
    engine::Handle<engine::Transform> itemParent;
    // Idle copies.
    std::deque<engine::Handle<engine::Transform>> items;

    // The panel the copies belong to: flights end quietly once it is gone.
    void SetOwner(const engine::Object& owner) { owner_ = owner.Life(); }

    // Flies the burst into `target`.
    void Play(const Burst& burst, const engine::Transform& target);

    // A copy at the parent's origin showing `sprite`, not yet active; null without a template.
    engine::Transform* GetItem(const std::shared_ptr<const engine::Sprite>& sprite);
    // One flight: a spring to a random burst point, then into the target, then back to the pool.
    void ItemTween(engine::Transform& item, const engine::Transform& toPos, double waitTime);
    void SetItem(engine::Transform& item);

private:
    std::weak_ptr<engine::ObjectLife> owner_;
};
