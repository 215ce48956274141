/*
 * Moves one folder between slots and records the stack and slot it belongs to. A new slot is
 * stored by TakeSlot before the folder jumps or glides to it, while GoOrigin keeps the stored slot
 * and only replays the move.
 */
#include "minigames/arrangefolder/ArrangeFolder_Folder.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "minigames/arrangefolder/ArrangeFolder_FolderArray.h"

void ArrangeFolder_Folder::TakeSlot(int newId, int newIndex) {
    id = newId;
    index = newIndex;
    // With the default interval, slot 3 lies at z = -0.384.
    origin = {0, 0, interval * static_cast<float>(newIndex)};
}

void ArrangeFolder_Folder::Init(int newId, int newIndex, engine::Transform& parent,
                                std::function<void()> onMoveEnd) {
    tween = std::move(onMoveEnd);
    TakeSlot(newId, newIndex);
    transform().SetParent(&parent, true);
    transform().localPosition = origin;
}

void ArrangeFolder_Folder::StopMove() {
    folderMove.Kill();
    folderMove = engine::Tweens::NewSequence();
    folderMove.SetTarget(this);
}

void ArrangeFolder_Folder::GoOrigin(ArrangeFolder_FolderArray& oldArray) {
    oldArray.SetFolder(*this);
    MoveTween();
}

void ArrangeFolder_Folder::SetArray(int newId, int newIndex, engine::Transform& parent) {
    TakeSlot(newId, newIndex);
    transform().SetParent(&parent, true);
    MoveTween();
}

void ArrangeFolder_Folder::MoveTween() {
    StopMove();
    engine::Transform& t = transform();
    const engine::Vector3 from = t.localPosition;
    // Keeps x and takes the slot's y and z, so the last part of the move slides along x alone.
    const engine::Vector3 across{from.x, origin.y, origin.z};
    // Half a second per unit of distance: 1.5 units take 0.75 seconds.
    const double acrossSeconds = 0.5 * engine::Vector3::Distance(from, across);
    folderMove.Append(engine::DOLocalMove(t, across, acrossSeconds))
        .AppendInterval(0.05)
        .Append(engine::DOLocalMove(t, origin, 0.2))
        .AppendCallback([this] {
            if (tween) tween();
        });
}

void ArrangeFolder_Folder::SetSortTween(int newId, int newIndex) {
    TakeSlot(newId, newIndex);
    // Unlike MoveTween, this does not call tween, so packing the stacks cannot set off another
    // round of packing through TweenExit.
    engine::DOLocalMove(transform(), origin, 0.2);
}
