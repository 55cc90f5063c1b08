// The dispatch lists of one table, in one block.
#include "scene/entity/entity_dispatch_lists.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace xEntity {

// Keeps every list packed in one entry array cut up by running bounds: an insertion shifts the
// entries behind it and raises the later bounds, a removal compacts in place. Only Insert replaces
// the block, through Grow; EraseSlot and Clear keep it with its capacity.
eDispatchLists::~eDispatchLists() { ::operator delete(block_); }

void eDispatchLists::Grow(uint32_t codes, uint32_t capacity)
{
    const uint32_t total = Total();
    // The storage of operator new holds the bounds and the entries as
    // objects of their trivial types once they are written.
    void* block = ::operator new(sizeof(uint32_t) * (size_t(codes) + 1) + sizeof(eEntry) * size_t(capacity));
    auto* bounds = static_cast<uint32_t*>(block);
    if (codes_)
        std::memcpy(bounds, Bounds(), sizeof(uint32_t) * (size_t(codes_) + 1));
    else
        bounds[0] = 0;
    // New codes begin and end at the old total, so their lists are empty.
    for (uint32_t code = codes_ + 1; code <= codes; ++code)
        bounds[code] = total;
    auto* entries = reinterpret_cast<eEntry*>(bounds + codes + 1);
    if (total)
        std::memcpy(entries, Entries(), sizeof(eEntry) * total);
    ::operator delete(block_);
    // Bounds() and Entries() read these members, so they change only after both copies.
    block_ = block;
    codes_ = codes;
    capacity_ = capacity;
}

void eDispatchLists::Insert(uint32_t code, size_t index, eEntry entry)
{
    const uint32_t total = Total();
    // A first insertion for code 9 makes 10 lists with room for 4 entries; later a full block
    // doubles.
    if (code >= codes_ || total == capacity_)
        Grow(std::max(codes_, code + 1), total == capacity_ ? std::max<uint32_t>(4, capacity_ * 2) : capacity_);
    // Fetched after Grow, which frees the old block.
    uint32_t* bounds = Bounds();
    eEntry* at = Entries() + bounds[code] + index;
    std::memmove(at + 1, at, sizeof(eEntry) * static_cast<size_t>(Entries() + total - at));
    *at = entry;
    for (uint32_t later = code + 1; later <= codes_; ++later)
        ++bounds[later];
}

void eDispatchLists::EraseSlot(uint8_t slot)
{
    uint32_t* bounds = Bounds();
    eEntry* entries = Entries();
    uint32_t kept = 0;
    for (uint32_t code = 0; code < codes_; ++code) {
        const uint32_t begin = bounds[code];
        const uint32_t end = bounds[code + 1];
        // The old bounds are already read, and kept never passes index: erasing slot 1 from {1,2}
        // and {1} turns bounds 0,2,3 into 0,1,1.
        bounds[code] = kept;
        for (uint32_t index = begin; index < end; ++index)
            if (entries[index].slot != slot)
                entries[kept++] = entries[index];
    }
    if (codes_)
        bounds[codes_] = kept;
}

void eDispatchLists::Clear()
{
    // Without codes there is no block to write to.
    if (codes_)
        std::fill(Bounds(), Bounds() + codes_ + 1, 0u);
}

}  // namespace xEntity
