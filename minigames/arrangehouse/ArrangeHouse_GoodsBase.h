#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "minigames/arrangehouse/ArrangeHouse_GoodsType.h"

// An untidy item of an area; its object carries its collider on the goods layer.
class ArrangeHouse_GoodsBase : public engine::Component {
public:
    using MoveEnter = std::function<void(engine::Vector3)>;
    using MoveExit = std::function<void()>;

    ArrangeHouse_GoodsType goodsType = ArrangeHouse_GoodsType::Carton;
    int clickID = 0;
    bool isMoveExit = false;
    bool isClick = false;

    // Starts the item's tidying after `time` seconds; the kinds override it.
    virtual void OnPlayerClick(float time, MoveEnter onMoveEnter, MoveExit onMoveExit);
    int GetClickID() const { return clickID; }
};

// Vanishes with an effect where it stood.
class ArrangeHouse_GoodsDisappear : public ArrangeHouse_GoodsBase {
public:
    void OnPlayerClick(float time, MoveEnter onMoveEnter, MoveExit onMoveExit) override;
};

// Slides and turns back to its tidy place, its parent's position and orientation.
class ArrangeHouse_GoodsMove : public ArrangeHouse_GoodsBase {
public:
    void OnPlayerClick(float time, MoveEnter onMoveEnter, MoveExit onMoveExit) override;
};
