#pragma once
// Objects of one class made in blocks of N, so that many of them neither
// fragment the heap nor allocate one by one. A freed slot is reused first
// (the last freed before the others); a new block is added only when the
// last one is full, and blocks stay until the pool goes.
//
//     Utility::ObjectPool<Offer, 24> offers;
//     Offer* offer = offers.Create(name, price);
//     offers.Delete(offer);
#include <array>
#include <bitset>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace Utility {

template <class T, size_t N>
class ObjectPool {
    static_assert(N > 0, "a block holds at least one object");

public:
    static constexpr size_t kReservedBlocks = 16;
    static constexpr size_t kReservedFree = 128;

    // The first block made; room for 16 blocks and 128 freed slots.
    ObjectPool()
    {
        blocks_.reserve(kReservedBlocks);
        free_.reserve(kReservedFree);
        AddBlock();
    }
    // Destroys the objects still living.
    ~ObjectPool()
    {
        for (const auto& block : blocks_)
            for (size_t slot = 0; slot < block->used; ++slot)
                if (block->made[slot])
                    block->At(slot)->~T();
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // A T made from the arguments in the slot freed last, else in the next
    // slot of the last block (a new block when that one is full).
    template <class... Args>
    T* Create(Args&&... args)
    {
        const Place place = Take();
        Block& block = *blocks_[place.block];
        T* made = nullptr;
        try {
            made = ::new (static_cast<void*>(block.storage[place.slot].bytes)) T(std::forward<Args>(args)...);
        } catch (...) {
            // The slot was never used: it waits for the next object.
            free_.push_back(place);
            throw;
        }
        block.live[place.slot] = true;
        block.made[place.slot] = true;
        return made;
    }
    // Raw room for one T, taken as Create takes it, for a class's own
    // operator new; the object built there is its owner's to destroy, even
    // at the pool's end.
    void* Allocate()
    {
        const Place place = Take();
        Block& block = *blocks_[place.block];
        block.live[place.slot] = true;
        return block.storage[place.slot].bytes;
    }
    // Frees the room of an object already destroyed (a class's operator
    // delete); null is nothing.
    void Deallocate(void* room) { Free(static_cast<T*>(room), false); }

    // Destroys an object this pool made and frees its slot; null is nothing.
    void Delete(T* object) { Free(object, true); }

    // The blocks made so far, and the slots waiting for reuse.
    size_t BlockCount() const { return blocks_.size(); }
    size_t FreeCount() const { return free_.size(); }

private:
    void Free(T* object, bool destroy)
    {
        if (!object)
            return;
        // Every slot names its block just after the object's bytes.
        const Slot* holder = reinterpret_cast<const Slot*>(object);
        const size_t index = holder->block;
        Block* block = index < blocks_.size() ? blocks_[index].get() : nullptr;
        const size_t slot = block ? block->SlotOf(object) : N;
        if (slot != N) {
            assert(block->live[slot] && "an object freed twice");
            if (!block->live[slot])
                return;
            if (destroy)
                object->~T();
            block->live[slot] = false;
            block->made[slot] = false;
            free_.push_back({index, slot});
            return;
        }
        assert(false && "an object of another pool");
    }

    // The object's bytes first, so that an object's address is its slot's.
    struct Slot {
        alignas(T) unsigned char bytes[sizeof(T)];
        size_t block = 0;
    };
    struct Block {
        std::array<Slot, N> storage;
        size_t used = 0;
        std::bitset<N> live;
        // Made by Create: destroyed with the pool when still living.
        std::bitset<N> made;
        T* At(size_t slot) { return std::launder(reinterpret_cast<T*>(storage[slot].bytes)); }
        // The slot of the object, or N when it lies in no slot of this block.
        size_t SlotOf(const T* object) const
        {
            // Compared as addresses: the object may lie in another block.
            const auto at = reinterpret_cast<std::uintptr_t>(object);
            const auto first = reinterpret_cast<std::uintptr_t>(storage.front().bytes);
            if (at < first || at >= first + sizeof(Slot) * N || (at - first) % sizeof(Slot) != 0)
                return N;
            return size_t(at - first) / sizeof(Slot);
        }
    };
    struct Place {
        size_t block;
        size_t slot;
    };

    Place Take()
    {
        if (!free_.empty()) {
            const Place place = free_.back();
            free_.pop_back();
            return place;
        }
        if (blocks_.back()->used == N)
            AddBlock();
        return {blocks_.size() - 1, blocks_.back()->used++};
    }

    void AddBlock()
    {
        blocks_.push_back(std::make_unique<Block>());
        for (Slot& slot : blocks_.back()->storage)
            slot.block = blocks_.size() - 1;
    }

    std::vector<std::unique_ptr<Block>> blocks_;
    std::vector<Place> free_;
};

}  // namespace Utility
