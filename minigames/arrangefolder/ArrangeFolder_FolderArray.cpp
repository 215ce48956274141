/*
 * Holds one stack's slots as handles, where an empty handle means a free slot, and decides which
 * slot a dropped folder gets. A drag takes the folder out with RemoveFolder; the drop comes back
 * through SetFolderObject, which either claims a slot here or returns the folder to its old stack
 * by way of GoOrigin and SetFolder. A folder's id and index must match the slot that holds it,
 * because taking it out and sending it home both rely on them.
 */
#include "minigames/arrangefolder/ArrangeFolder_FolderArray.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "minigames/arrangefolder/ArrangeFolder_Folder.h"

void ArrangeFolder_FolderArray::Init(int newId, const std::vector<engine::GameObject*>& folderObjects,
                                     const std::function<void()>& tween) {
    id = newId;
    for (engine::GameObject* object : folderObjects) {
        auto* folder = object->GetComponent<ArrangeFolder_Folder>();
        if (folder == nullptr) continue;
        // Probing from a random start and wrapping round finds a free slot if one is left: a start
        // of 6 tries 6, 7, 0, 1 and so on. When all eight are taken, the folder is not placed.
        const int start = engine::Random::Range(0, kSlots);
        for (int k = 0; k < kSlots; ++k) {
            const int slot = (start + k) % kSlots;
            if (folders[static_cast<std::size_t>(slot)]) continue;
            folders[static_cast<std::size_t>(slot)] = folder;
            folder->Init(id, slot, transform(), tween);
            break;
        }
    }
}

void ArrangeFolder_FolderArray::SetFolderObject(ArrangeFolder_Folder& folder,
                                                ArrangeFolder_FolderArray& oldArray) {
    const int slot = GetDistanceIndex(folder.transform());
    // Only the nearest slot is considered; if it is occupied the folder goes home, even when other
    // slots here are free.
    if (folders[static_cast<std::size_t>(slot)]) {
        folder.GoOrigin(oldArray);
        return;
    }
    folders[static_cast<std::size_t>(slot)] = &folder;
    folder.SetArray(id, slot, transform());
}

void ArrangeFolder_FolderArray::SetFolder(ArrangeFolder_Folder& folder) {
    folder.transform().SetParent(&transform(), true);
    // The index is unchanged since the folder was taken out, so it still names the slot that
    // RemoveFolder emptied.
    folders[static_cast<std::size_t>(folder.index)] = &folder;
}

int ArrangeFolder_FolderArray::GetDistanceIndex(const engine::Transform& folder) const {
    const engine::Vector3 from = folder.position();
    const engine::Vector3 base = transform().position();
    // An occupied slot is measured at its folder's present position, a free one at its step along
    // z from the stack.
    const auto distance = [&](int slot) {
        const engine::Vector3 point =
            folders[static_cast<std::size_t>(slot)]
                ? folders[static_cast<std::size_t>(slot)]->transform().position()
                : base + engine::Vector3{0, 0, interval * static_cast<float>(slot)};
        return engine::Vector3::Distance(from, point);
    };
    int best = 0;
    bool moved = false;
    // Distances along the row fall and then rise, so the scan stops at the first slot that is no
    // nearer after an improvement. Distances 3, 2, 1, 2 choose slot 2 and stop at slot 3. On a tie
    // the lower slot stays.
    for (int slot = 1; slot < kSlots; ++slot) {
        if (distance(best) > distance(slot)) {
            best = slot;
            moved = true;
        } else if (moved) {
            break;
        }
    }
    return best;
}

ArrangeFolder_Folder* ArrangeFolder_FolderArray::RemoveFolder(int index) {
    ArrangeFolder_Folder* folder = folders[static_cast<std::size_t>(index)].Get();
    folders[static_cast<std::size_t>(index)] = nullptr;
    return folder;
}

bool ArrangeFolder_FolderArray::IsSameType() const {
    // Each folder is compared with the last one found, which carries the colour across gaps. An
    // empty stack or a single folder counts as one type.
    const ArrangeFolder_Folder* previous = folders[0].Get();
    for (int slot = 1; slot < kSlots; ++slot) {
        const ArrangeFolder_Folder* folder = folders[static_cast<std::size_t>(slot)].Get();
        if (folder == nullptr) continue;
        if (previous != nullptr && previous->folderColor != folder->folderColor) return false;
        previous = folder;
    }
    return true;
}

void ArrangeFolder_FolderArray::SortTween() {
    for (int slot = 0; slot < kSlots; ++slot) {
        // Each gap takes the nearest folder above it, which keeps their order: folders in slots 0,
        // 3 and 5 end up in 0, 1 and 2.
        if (folders[static_cast<std::size_t>(slot)]) continue;
        for (int above = slot + 1; above < kSlots; ++above) {
            ArrangeFolder_Folder* folder = folders[static_cast<std::size_t>(above)].Get();
            if (folder == nullptr) continue;
            folders[static_cast<std::size_t>(slot)] = folder;
            folders[static_cast<std::size_t>(above)] = nullptr;
            folder->SetSortTween(id, slot);
            break;
        }
    }
}
