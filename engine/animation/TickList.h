#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// The components a frame system ticks, held by handle so destroyed ones drop out. Items added
// while a pass runs join from the next pass.
template <class T>
class TickList {
public:
    void Add(T& item) { items_.emplace_back(&item); }

    template <class Visit>
    void ForEach(Visit&& visit) {
        const std::size_t count = items_.size();
        bool gone = false;
        for (std::size_t i = 0; i < count; ++i) {
            if (T* item = items_[i].Get())
                visit(*item);
            else
                gone = true;
        }
        // One destroyed during the pass goes at the next.
        if (gone) std::erase_if(items_, [](const Handle<T>& handle) { return !handle; });
    }

    template <class Predicate>
    bool Any(Predicate&& predicate) const {
        for (const auto& handle : items_) {
            if (const T* item = handle.Get(); item != nullptr && predicate(*item)) return true;
        }
        return false;
    }

private:
    std::vector<Handle<T>> items_;
};

}  // namespace engine
