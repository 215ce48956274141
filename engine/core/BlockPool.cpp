#include "engine/core/BlockPool.h"

#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define STORY_BLOCKS_FROM_THE_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STORY_BLOCKS_FROM_THE_HEAP 1
#endif
#endif

namespace engine {

#ifdef STORY_BLOCKS_FROM_THE_HEAP

void* BlockPool::Allocate(std::size_t size) {
    return ::operator new(size);
}

void BlockPool::Free(void* block, std::size_t) noexcept {
    ::operator delete(block);
}

#else

namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kSizes = BlockPool::kLargest / kGrain;
// Blocks are carved from chunks of about this many bytes.
constexpr std::size_t kChunkBytes = 16 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

// Per thread, so no lock is taken; a block freed on another thread joins that thread's list.
thread_local FreeBlock* freeBlocks[kSizes] = {};

// Every chunk, so that the blocks of a thread that has ended still count as reachable.
void Remember(void* chunk) {
    static std::mutex mutex;
    static auto* chunks = new std::vector<void*>();
    const std::lock_guard lock(mutex);
    chunks->push_back(chunk);
}

void* Carve(std::size_t sizeIndex) {
    const std::size_t size = (sizeIndex + 1) * kGrain;
    const std::size_t count = kChunkBytes / size;
    auto* chunk = static_cast<char*>(::operator new(count * size));
    Remember(chunk);
    // The first block is handed out, the others are listed.
    FreeBlock* head = nullptr;
    for (std::size_t i = count - 1; i > 0; --i) {
        auto* block = reinterpret_cast<FreeBlock*>(chunk + i * size);
        block->next = head;
        head = block;
    }
    freeBlocks[sizeIndex] = head;
    return chunk;
}

}  // namespace

void* BlockPool::Allocate(std::size_t size) {
    if (size == 0 || size > kLargest) return ::operator new(size);
    const std::size_t sizeIndex = (size - 1) / kGrain;
    FreeBlock* block = freeBlocks[sizeIndex];
    if (block == nullptr) return Carve(sizeIndex);
    freeBlocks[sizeIndex] = block->next;
    return block;
}

void BlockPool::Free(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    if (size == 0 || size > kLargest) {
        ::operator delete(block);
        return;
    }
    auto* freed = static_cast<FreeBlock*>(block);
    const std::size_t sizeIndex = (size - 1) / kGrain;
    freed->next = freeBlocks[sizeIndex];
    freeBlocks[sizeIndex] = freed;
}

#endif

}  // namespace engine
