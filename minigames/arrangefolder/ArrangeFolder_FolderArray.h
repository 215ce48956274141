#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class ArrangeFolder_Folder;

// One stack of eight slots along its local z axis. Its object carries the stack's collider on
// the stack layer.
class ArrangeFolder_FolderArray : public engine::Component {
public:
    static constexpr int kSlots = 8;

    int id = 0;
    std::array<engine::Handle<ArrangeFolder_Folder>, kSlots> folders;
    float interval = -0.128f;

    // Places the dealt copies in random free slots.
    void Init(int id, const std::vector<engine::GameObject*>& folderObjects,
              const std::function<void()>& tween);
    // The drop of a dragged folder on this stack.
    void SetFolderObject(ArrangeFolder_Folder& folder, ArrangeFolder_FolderArray& oldArray);
    // Takes the folder back into its slot of this stack.
    void SetFolder(ArrangeFolder_Folder& folder);
    int GetDistanceIndex(const engine::Transform& folder) const;
    ArrangeFolder_Folder* RemoveFolder(int index);
    bool IsSameType() const;
    void SortTween();
};
