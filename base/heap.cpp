#include "base/heap.h"

#include <cstring>

#include "base/debug.h"
#include "base/format.h"

namespace {

// Where this file reports from.
constexpr char kFile[] = "heap";
constexpr xDebug::eWhere kOverflow{kFile, 65};
constexpr xDebug::eWhere kCorrupted{kFile, 124};

constexpr uint32_t kHeader = 4;
constexpr uint32_t kMinBlock = 8;
// Marks the end of the free list in a free block's link.
constexpr uint32_t kNoBlock = 0xFFFFFFFFu;

uint32_t Load(const unsigned char* at)
{
    uint32_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

void Store(unsigned char* at, uint32_t value) { std::memcpy(at, &value, sizeof value); }

// A block size that can stand where room bytes of the area are left.
bool Plausible(uint32_t size, uint32_t room) { return size >= kMinBlock && size % 4 == 0 && size <= room; }

}  // namespace

uint32_t eHeap::BlockSize(const unsigned char* block) const { return Load(block); }

void eHeap::SetBlockSize(unsigned char* block, uint32_t size) { Store(block, size); }

unsigned char* eHeap::NextFree(const unsigned char* block) const
{
    const uint32_t offset = Load(block + kHeader);
    return offset == kNoBlock ? nullptr : start_ + offset;
}

void eHeap::SetNextFree(unsigned char* block, const unsigned char* next)
{
    Store(block + kHeader, next ? static_cast<uint32_t>(next - start_) : kNoBlock);
}

uint32_t eHeap::Covered() const
{
    if (!start_ || size_ < kHeader + kMinBlock)
        return 0;
    return (size_ - kHeader) & ~3u;
}

void eHeap::Create(unsigned char* buffer, unsigned size)
{
    start_ = buffer;
    end_ = buffer ? buffer + size : nullptr;
    size_ = size;
    free_ = nullptr;
    if (const uint32_t covered = Covered()) {
        free_ = start_;
        SetBlockSize(free_, covered);
        SetNextFree(free_, nullptr);
    }
}

void* eHeap::Alloc(unsigned size)
{
    // Computed in 64 bits, so that no request wraps round to a small block.
    uint64_t need = uint64_t(size) + kHeader;
    if (need < kMinBlock)
        need = kMinBlock;
    need = (need + 3) & ~uint64_t(3);

    unsigned char* prev = nullptr;
    for (unsigned char* block = free_; block; prev = block, block = NextFree(block)) {
        const uint32_t blockSize = BlockSize(block);
        if (blockSize < need)
            continue;
        unsigned char* next = NextFree(block);
        if (need < blockSize - kHeader) {
            unsigned char* rest = block + need;
            SetBlockSize(rest, blockSize - uint32_t(need));
            SetNextFree(rest, next);
            next = rest;
            SetBlockSize(block, uint32_t(need));
        }
        if (prev)
            SetNextFree(prev, next);
        else
            free_ = next;
        return block + kHeader;
    }
    xDebug::Error(kOverflow, format("eHeap::Alloc(): heap overflow (%1% bytes)") % size_);
    return nullptr;
}

void eHeap::Free(void* p)
{
    if (!p)
        return;
    unsigned char* block = nullptr;
    unsigned char* prev = nullptr;
    unsigned char* next = nullptr;
    if (!FindUsed(static_cast<unsigned char*>(p), block, prev, next)) {
        xDebug::Error(kCorrupted, "eHeap::Free(): heap corrupted");
        return;
    }
    // With no free block above it (a full heap, for one) the block simply
    // becomes the end of the list.
    unsigned char* merged = block;
    if (prev && prev + BlockSize(prev) == block) {
        SetBlockSize(prev, BlockSize(prev) + BlockSize(block));
        merged = prev;
    } else {
        SetNextFree(block, next);
        if (prev)
            SetNextFree(prev, block);
        else
            free_ = block;
    }
    if (next && merged + BlockSize(merged) == next) {
        SetBlockSize(merged, BlockSize(merged) + BlockSize(next));
        SetNextFree(merged, NextFree(next));
    }
}

bool eHeap::FindUsed(unsigned char* p, unsigned char*& block, unsigned char*& prev, unsigned char*& next) const
{
    // Walks the blocks from the start up to p, following the free list beside
    // them: a pointer that is not right after the header of a block in use
    // (outside the area, inside a block, or a block already free) is found
    // out before anything is changed. This costs a walk over the blocks below
    // p rather than over the free ones only; a wrong release would otherwise
    // write outside the area or hand a block out twice.
    const uint32_t covered = Covered();
    if (covered == 0 || p < start_ + kHeader || p >= start_ + covered)
        return false;
    const uint32_t target = uint32_t(p - start_) - kHeader;
    next = free_;
    uint32_t offset = 0;
    while (offset < target) {
        unsigned char* at = start_ + offset;
        const uint32_t size = BlockSize(at);
        if (!Plausible(size, covered - offset))
            return false;
        if (at == next) {
            prev = at;
            next = NextFree(at);
        }
        offset += size;
    }
    block = start_ + offset;
    return offset == target && block != next && Plausible(BlockSize(block), covered - offset);
}

unsigned eHeap::SizeOfBlock(void* block) const
{
    return BlockSize(static_cast<unsigned char*>(block) - kHeader) - kHeader;
}

unsigned eHeap::Used() const
{
    unsigned used = size_;
    for (const unsigned char* block = free_; block; block = NextFree(block))
        used -= BlockSize(block);
    return used;
}

unsigned eHeap::TotalBlocks() const
{
    unsigned count = 0;
    for (uint32_t offset = 0, covered = Covered(); offset < covered; offset += BlockSize(start_ + offset))
        ++count;
    return count;
}

unsigned eHeap::FreeBlocks() const
{
    unsigned count = 0;
    for (const unsigned char* block = free_; block; block = NextFree(block))
        ++count;
    return count;
}

bool eHeap::CheckIntegrity() const
{
    // The free list must visit, in address order, exactly the free blocks met
    // while walking all blocks, and no two free blocks may touch.
    const unsigned char* nextFree = free_;
    bool previousFree = false;
    const uint32_t covered = Covered();
    uint32_t offset = 0;
    while (offset < covered) {
        const unsigned char* block = start_ + offset;
        const uint32_t size = BlockSize(block);
        if (!Plausible(size, covered - offset))
            return false;
        const bool isFree = block == nextFree;
        if (isFree) {
            if (previousFree)
                return false;
            nextFree = NextFree(block);
            if (nextFree && nextFree <= block)
                return false;
        }
        previousFree = isFree;
        offset += size;
    }
    return offset == covered && nextFree == nullptr;
}
