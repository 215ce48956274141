#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// Memory for the engine's many small objects of a short life: game objects, components and
// their life records come and go by the thousand with every scene, and the general heap pays
// its slow paths for such bursts. Blocks are kept on a free list per size (in steps of 16
// bytes, up to kLargest; larger ones go to the heap), per thread, and never handed back:
// a scene's objects reuse the blocks of the scene before. Under AddressSanitizer every block
// comes from the heap, so a use after destruction is still caught.
class BlockPool {
public:
    static constexpr std::size_t kLargest = 512;

    static void* Allocate(std::size_t size);
    // `size` as given to Allocate.
    static void Free(void* block, std::size_t size) noexcept;
};

// BlockPool as a standard allocator (for std::allocate_shared).
template <class T>
struct BlockAllocator {
    using value_type = T;

    BlockAllocator() = default;
    template <class U>
    BlockAllocator(const BlockAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        return static_cast<T*>(BlockPool::Allocate(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept {
        BlockPool::Free(block, count * sizeof(T));
    }

    template <class U>
    bool operator==(const BlockAllocator<U>&) const noexcept {
        return true;
    }
};

// An owning list whose storage comes from the pool too (an object's children and components,
// a scene's roots).
template <class T>
using OwnedList = std::vector<std::unique_ptr<T>, BlockAllocator<std::unique_ptr<T>>>;

}  // namespace engine
