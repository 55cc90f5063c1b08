// The shelves of the success records' blocks.
#include "game/ai/internal/ai_success_blocks.h"

#include <cstdint>
#include <new>

#include "game/ai/ai_success.h"

namespace Game::AI {
namespace xInternal {
namespace {

// Shelves of 16-byte steps up to 256 bytes (every record class is within
// them), each keeping at most 64 blocks: a few more than the records alive
// at once in one choice.
constexpr std::size_t kStep = 16;
constexpr std::size_t kShelves = 16;
constexpr uint32_t kKept = 64;

struct Kept {
    Kept* next;
};

struct Shelves {
    Kept* top[kShelves] = {};
    uint32_t count[kShelves] = {};
};

// Made and gone with the AI's shared candidate lists, on the thread the
// AI runs on.
Shelves* shelves = nullptr;

// The shelf of a block of size bytes; kShelves when none takes it. Under
// the address sanitizer no block is kept, so that it still sees a record
// used after its delete.
std::size_t ShelfOf(std::size_t size)
{
#if defined(__SANITIZE_ADDRESS__)
    (void)size;
    return kShelves;
#else
    const std::size_t shelf = (size + kStep - 1) / kStep;
    return shelf > 0 && shelf <= kShelves ? shelf - 1 : kShelves;
#endif
}

}  // namespace

void CreateSuccessBlocks()
{
    if (!shelves)
        shelves = new Shelves;
}

void DestroySuccessBlocks()
{
    if (!shelves)
        return;
    for (Kept* top : shelves->top)
        while (top) {
            Kept* next = top->next;
            ::operator delete(top);
            top = next;
        }
    delete shelves;
    shelves = nullptr;
}

void* TakeSuccessBlock(std::size_t size)
{
    const std::size_t shelf = ShelfOf(size);
    if (shelf == kShelves)
        return ::operator new(size);
    if (Kept* block = shelves ? shelves->top[shelf] : nullptr) {
        shelves->top[shelf] = block->next;
        --shelves->count[shelf];
        return block;
    }
    // A whole step, also while there are no shelves, so that the block
    // fits any record of the shelf it may be given back to.
    return ::operator new((shelf + 1) * kStep);
}

void GiveSuccessBlock(void* block, std::size_t size) noexcept
{
    const std::size_t shelf = ShelfOf(size);
    if (shelf == kShelves || !shelves || shelves->count[shelf] >= kKept) {
        ::operator delete(block);
        return;
    }
    auto* kept = static_cast<Kept*>(block);
    kept->next = shelves->top[shelf];
    shelves->top[shelf] = kept;
    ++shelves->count[shelf];
}

}  // namespace xInternal

void* Success::operator new(std::size_t size)
{
    return xInternal::TakeSuccessBlock(size);
}

void Success::operator delete(void* block, std::size_t size) noexcept
{
    if (block)
        xInternal::GiveSuccessBlock(block, size);
}

}  // namespace Game::AI
