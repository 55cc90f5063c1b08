#pragma once
// A block allocator over one buffer that the caller supplies.
//
// Blocks lie one after another from the buffer's start. Each begins with a
// 32-bit header holding its total size in bytes, header included (a multiple
// of 4, at least 8). A free block keeps, right after its header, the offset
// from the buffer's start of the next free block, so that an 8-byte block can
// be linked whatever the width of a pointer. Free blocks are kept in address
// order and merged with their neighbours; allocation takes the first block
// that fits. The last 4 bytes of the buffer belong to no block.
//
// The heap allocates nothing itself: all its bookkeeping lives in the buffer.
#include <cstdint>

#include "base/base_api.h"

class BASE_API eHeap {
public:
    eHeap() = default;
    eHeap(const eHeap&) = delete;
    eHeap& operator=(const eHeap&) = delete;

    // Takes the buffer: one free block of size - 4 bytes at its start. A null
    // buffer only stores the fields.
    void Create(unsigned char* buffer, unsigned size);

    // A block of at least size usable bytes; a heap overflow is an error.
    void* Alloc(unsigned size);
    // Gives a block back, merging it with free neighbours. Null does nothing;
    // a pointer that is not a block in use is an error and changes nothing.
    void Free(void* block);

    // The usable bytes of a block (its size minus the header).
    unsigned SizeOfBlock(void* block) const;
    unsigned Size() const { return size_; }
    // The heap size minus the sizes of all free blocks.
    unsigned Used() const;
    unsigned TotalBlocks() const;
    unsigned FreeBlocks() const;
    // Walks the free list and the blocks; true when both agree.
    bool CheckIntegrity() const;

    bool Inside(const void* p) const { return p >= start_ && p < end_; }
    bool Empty() const { return start_ == nullptr; }
    unsigned char* Buffer() const { return start_; }

private:
    uint32_t BlockSize(const unsigned char* block) const;
    void SetBlockSize(unsigned char* block, uint32_t size);
    unsigned char* NextFree(const unsigned char* block) const;
    void SetNextFree(unsigned char* block, const unsigned char* next);
    // The bytes that blocks may cover: the size minus the trailing 4 bytes,
    // rounded down to a multiple of 4.
    uint32_t Covered() const;
    // The block in use whose caller's pointer is p, with the free blocks
    // before and after it; false when p is no such block.
    bool FindUsed(unsigned char* p, unsigned char*& block, unsigned char*& prev, unsigned char*& next) const;

    unsigned char* free_ = nullptr;
    unsigned char* start_ = nullptr;
    unsigned char* end_ = nullptr;
    unsigned size_ = 0;
};
