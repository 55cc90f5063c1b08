#pragma once
// Internal to the base library: the receiver lists of one event router.
//
// Each id has a list of slots in the order of registration, found through a
// small hash table of ids. A short list is searched by walking it; once a
// list grows long, an index from a receiver and its list to the receiver's
// slot finds a registration without walking, and all of one receiver's
// registrations in long lists without walking them. A registration removed
// while a delivery runs leaves its slot empty, since the delivery walks the
// slots by position; outside deliveries a short list closes up at once and a
// long one once it is more empty than full, so that adding and removing cost
// the same at any length.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/base_api.h"

class eEventable;

class BASE_LOCAL eEventReceiverLists {
public:
    struct eList {
        uint32_t id = 0;
        uint32_t holes = 0;              // the null slots
        bool indexed = false;            // its registrations are in index_
        bool queued = false;             // in pending_, to be settled
        uint32_t place = 0;              // in all_
        std::vector<eEventable*> slots;  // null where a receiver was removed
    };

    // Each list made, copied or dropped is counted in the router's table of
    // the ids heard, so that an id nobody hears is never looked for.
    eEventReceiverLists() = default;
    // The copy's index points into its own lists.
    eEventReceiverLists(const eEventReceiverLists& other);
    ~eEventReceiverLists();
    eEventReceiverLists& operator=(const eEventReceiverLists&) = delete;

    // The id's list, or null. The list stays where it is, and its slots keep
    // their positions, until Settle or a change outside a delivery.
    const eList* Find(uint32_t id) const { return Get(id); }

    // Appends the receiver to the id's list; false when it is there already.
    // While delivering, no slot moves.
    bool Add(eEventable* receiver, uint32_t id, bool delivering);
    // False when the receiver is not in the id's list.
    bool Remove(eEventable* receiver, uint32_t id, bool delivering);
    // Removes the receiver from every list.
    void Remove(eEventable* receiver, bool delivering);

    // Once no delivery runs: closes up the lists that removals during
    // deliveries left with holes.
    void Settle()
    {
        if (!pending_.empty())
            SettlePending();
    }

private:
    // The table of ids: open addressing with linear probing.
    struct eListEntry {
        uint32_t id = 0;
        eList* list = nullptr;  // null: a free entry
    };
    static bool FreeList(const eListEntry& entry) { return !entry.list; }
    size_t ListHome(uint32_t id) const
    {
        return static_cast<size_t>((id * 0x9E3779B97F4A7C15ull) >> listShift_);
    }
    eList* Get(uint32_t id) const
    {
        if (lists_.empty())
            return nullptr;
        const size_t mask = lists_.size() - 1;
        for (size_t at = ListHome(id); lists_[at].list; at = (at + 1) & mask)
            if (lists_[at].id == id)
                return lists_[at].list;
        return nullptr;
    }
    eList& Make(uint32_t id);
    void DropList(eList& list);

    // The index of long lists' registrations, also with linear probing; an
    // entry's home depends on its receiver alone, so one receiver's entries
    // lie in one run of entries.
    struct eEntry {
        eEventable* receiver = nullptr;  // null: a free entry
        eList* list = nullptr;
        uint32_t slot = 0;
    };
    static bool FreeEntry(const eEntry& entry) { return !entry.receiver; }
    size_t Home(const eEventable* receiver) const;
    size_t Next(size_t at) const { return (at + 1) & (index_.size() - 1); }
    eEntry* Entry(const eEventable* receiver, const eList& list);
    // Makes room for count more entries.
    void Reserve(size_t count);
    void Place(eEventable* receiver, eList& list, uint32_t slot);
    void Erase(size_t at);
    // Puts a list that has grown long into the index.
    void Index(eList& list);

    // The slot of the receiver in the list, or none.
    static constexpr uint32_t kNone = UINT32_MAX;
    uint32_t Slot(const eList& list, const eEventable* receiver)
    {
        if (list.indexed)
            return IndexedSlot(list, receiver);
        const auto slot = std::find(list.slots.begin(), list.slots.end(), receiver);
        return slot == list.slots.end() ? kNone : static_cast<uint32_t>(slot - list.slots.begin());
    }
    uint32_t IndexedSlot(const eList& list, const eEventable* receiver);

    // Empties a slot of the list; a short list without holes outside a
    // delivery closes up at once, as walking it costs no more. True when the
    // list was dropped.
    bool Drop(eList& list, uint32_t slot, bool delivering)
    {
        if (delivering || list.indexed || list.holes != 0)
            return Empty(list, slot, delivering);
        list.slots.erase(list.slots.begin() + slot);
        if (!list.slots.empty())
            return false;
        DropList(list);
        return true;
    }
    // Empties a slot of the list and, outside a delivery, tidies it.
    bool Empty(eList& list, uint32_t slot, bool delivering);
    // Drops an empty list; closes up a short one with holes and a long one
    // more empty than full. True when the list was dropped.
    bool Tidy(eList& list);
    // Moves the receivers to the front, keeping their order.
    void Compact(eList& list);
    void SettlePending();

    std::vector<std::unique_ptr<eList>> all_;  // the lists in no order
    std::vector<eListEntry> lists_;  // empty, or a power of two entries
    int listShift_ = 63;  // 64 less the bits of the table size
    std::vector<eEntry> index_;  // empty, or a power of two entries
    size_t used_ = 0;
    int shift_ = 63;
    // Lists that removals during deliveries left with holes.
    std::vector<uint32_t> pending_;
};
