#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/tween/Sequence.h"
#include "minigames/arrangefolder/ArrangeFolder_FolderColor.h"

class ArrangeFolder_FolderArray;

// One folder: its colour, the stack slot it belongs to and its moves between slots. Its object
// carries the folder's collider on the folder layer.
class ArrangeFolder_Folder : public engine::Component {
public:
    static constexpr float kInterval = -0.128f;

    ArrangeFolder_FolderColor folderColor = ArrangeFolder_FolderColor::Blue;
    float interval = kInterval;
    // The slot's local position in its stack.
    engine::Vector3 origin;
    engine::Sequence folderMove;
    std::function<void()> tween;
    int id = 0;
    int index = 0;

    // First placement in a stack, at once.
    void Init(int id, int index, engine::Transform& parent, std::function<void()> tween);
    void StopMove();
    // Back to the slot it was taken from.
    void GoOrigin(ArrangeFolder_FolderArray& oldArray);
    void SetArray(int id, int index, engine::Transform& parent);
    // Across to the slot's line, a pause, then into the slot; then `tween`.
    void MoveTween();
    // The packing move at the end: straight into the slot.
    void SetSortTween(int id, int index);

private:
    void TakeSlot(int id, int index);
};
