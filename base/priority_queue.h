#pragma once
// A binary min-heap of (key, object) pairs in an array, in which every object
// knows its own place in the heap, so that a key change costs no search.
//
// Position tells the heap where an object keeps its place:
//
//     struct eCell { uint32_t searchState; ... };   // place in the low 20 bits
//     struct eCellPlace {
//         static size_t Get(const eCell& cell) { return cell.searchState & 0xFFFFF; }
//         static void Set(eCell& cell, size_t place)
//         {
//             cell.searchState = (cell.searchState & ~0xFFFFFu) | static_cast<uint32_t>(place);
//         }
//     };
//
//     ePriorityQueue<float, eCell, eCellPlace> open(512);
//     open.Push(cost, &cell);
//     open.Update(&cell, lowerCost);
//     eCell* next = open.Pop();
//
// An entry moves above its parent only when its key is strictly smaller;
// of two children the left one wins a tie. Objects are not owned.
#include <cstddef>
#include <new>
#include <stdexcept>
#include <vector>

#include "base/base_api.h"

namespace xPriorityQueue {

enum class eFault {
    Allocation,  // the storage could not grow
    PastEnd,     // an object's place lies beyond the end of the heap
    NotInHeap,   // the entry at an object's place holds another object
};

// Reports a fault of a heap through the error channel.
[[noreturn]] BASE_API void Report(eFault fault);

}  // namespace xPriorityQueue

template <class Key, class T, class Position>
class ePriorityQueue {
public:
    struct eEntry {
        Key key;
        T* object;
    };

    // Room for capacity entries at first; the room doubles when full.
    explicit ePriorityQueue(size_t capacity = 512) { Reserve(capacity); }

    bool Empty() const { return entries_.empty(); }
    size_t Size() const { return entries_.size(); }
    size_t Capacity() const { return entries_.capacity(); }
    // Forgets every entry and keeps the room.
    void Clear() { entries_.clear(); }

    // The entry with the smallest key; the heap must not be empty.
    const eEntry& Top() const { return entries_.front(); }
    // The entry at a place, in heap order.
    const eEntry& operator[](size_t place) const { return entries_[place]; }

    void Push(const Key& key, T* object)
    {
        if (entries_.size() == entries_.capacity())
            Reserve(entries_.empty() ? 1 : 2 * entries_.capacity());
        entries_.push_back(eEntry{key, object});
        MoveUp(entries_.size() - 1);
    }

    // Removes the entry with the smallest key and gives its object (its key
    // through key, when given); null when the heap is empty.
    T* Pop(Key* key = nullptr)
    {
        if (entries_.empty())
            return nullptr;
        const eEntry top = entries_.front();
        entries_.front() = entries_.back();
        entries_.pop_back();
        if (!entries_.empty()) {
            Position::Set(*entries_.front().object, 0);
            MoveDown(0);
        }
        if (key)
            *key = top.key;
        return top.object;
    }

    // Gives the object in the heap a new key and moves it: up when the key
    // did not grow, down otherwise.
    void Update(T* object, const Key& key)
    {
        const size_t place = Position::Get(*object);
        if (place >= entries_.size())
            xPriorityQueue::Report(xPriorityQueue::eFault::PastEnd);
        if (entries_[place].object != object)
            xPriorityQueue::Report(xPriorityQueue::eFault::NotInHeap);
        const bool grew = entries_[place].key < key;
        entries_[place].key = key;
        if (grew)
            MoveDown(place);
        else
            MoveUp(place);
    }

private:
    // Grows the room to capacity entries; a failure changes nothing.
    void Reserve(size_t capacity)
    {
        try {
            entries_.reserve(capacity);
        } catch (const std::bad_alloc&) {
            xPriorityQueue::Report(xPriorityQueue::eFault::Allocation);
        } catch (const std::length_error&) {
            xPriorityQueue::Report(xPriorityQueue::eFault::Allocation);
        }
    }

    void Place(size_t place, const eEntry& entry)
    {
        entries_[place] = entry;
        Position::Set(*entry.object, place);
    }

    void MoveUp(size_t place)
    {
        const eEntry entry = entries_[place];
        while (place > 0) {
            const size_t parent = (place - 1) / 2;
            if (!(entry.key < entries_[parent].key))
                break;
            Place(place, entries_[parent]);
            place = parent;
        }
        Place(place, entry);
    }

    void MoveDown(size_t place)
    {
        const eEntry entry = entries_[place];
        for (;;) {
            size_t child = 2 * place + 1;
            if (child >= entries_.size())
                break;
            if (child + 1 < entries_.size() && entries_[child + 1].key < entries_[child].key)
                ++child;
            if (!(entries_[child].key < entry.key))
                break;
            Place(place, entries_[child]);
            place = child;
        }
        Place(place, entry);
    }

    std::vector<eEntry> entries_;
};
