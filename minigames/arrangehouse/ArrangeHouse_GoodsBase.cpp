/*
 * Runs the tidying of an item as a tween sequence: a delay, the movement, then the exit callback.
 * isClick is set as soon as the call is accepted, isMoveExit only when the movement has ended.
 */
#include "minigames/arrangehouse/ArrangeHouse_GoodsBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void ArrangeHouse_GoodsBase::OnPlayerClick(float, MoveEnter, MoveExit) {
    isClick = true;
}

void ArrangeHouse_GoodsDisappear::OnPlayerClick(float time, MoveEnter onMoveEnter,
                                                MoveExit onMoveExit) {
    // A second call must not start another sequence; the finale may reach an item that was already
    // tapped.
    if (isClick) return;
    isClick = true;
    engine::Tweens::NewSequence()
        .SetTarget(this)
        .AppendInterval(time)
        .AppendCallback([this, onMoveEnter] {
            if (onMoveEnter) onMoveEnter(transform().position() + engine::Vector3{0, 0.25f, 0});
        })
        .Append(engine::DOScale(transform(), 0, 0.3).SetEase(engine::Ease::InBack))
        .AppendCallback([this, onMoveExit] {
            // Set before onMoveExit runs, so the callback already sees this item as finished.
            isMoveExit = true;
            gameObject().SetActive(false);
            if (onMoveExit) onMoveExit();
        });
}

void ArrangeHouse_GoodsMove::OnPlayerClick(float time, MoveEnter, MoveExit onMoveExit) {
    if (isClick) return;
    isClick = true;
    // The slide and the turn are joined, so the item finishes at `time` + 0.5 seconds; the enter
    // callback is not used.
    engine::Tweens::NewSequence()
        .SetTarget(this)
        .AppendInterval(time)
        .Append(engine::DOLocalMove(transform(), {0, 0, 0}, 0.5))
        .Join(engine::DOLocalRotate(transform(), {0, 0, 0}, 0.5))
        .AppendCallback([this, onMoveExit] {
            isMoveExit = true;
            if (onMoveExit) onMoveExit();
        });
}
