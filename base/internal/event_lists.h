#pragma once
// Internal to the base library: the receiver lists of one event router.
//
// Each id has a list of slots in the order of registration; an index from a
// receiver and an id to the receiver's slot finds a registration without
// walking a list, and all of one receiver's registrations without walking
// every list. A removed registration leaves its slot empty. While a delivery
// runs nothing moves, since the delivery walks the slots by position; outside
// deliveries a list is compacted once it is more empty than full, so that
// adding and removing cost the same at any length.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/base_api.h"

class eEventable;

class BASE_LOCAL eEventReceiverLists {
public:
    struct eList {
        std::vector<eEventable*> slots;  // null where a receiver was removed
        uint32_t holes = 0;              // the null slots
        bool queued = false;             // in pending_, to be settled
    };

    // The id's list, or null. The list stays where it is, and its slots keep
    // their positions, until Settle or a change outside a delivery.
    const eList* Find(uint32_t id) const;

    // Appends the receiver to the id's list; false when it is there already.
    // While delivering, no slot moves.
    bool Add(eEventable* receiver, uint32_t id, bool delivering);
    // False when the receiver is not in the id's list.
    bool Remove(eEventable* receiver, uint32_t id, bool delivering);
    // Removes the receiver from every list.
    void Remove(eEventable* receiver, bool delivering);

    // Once no delivery runs: compacts or drops the lists that removals during
    // deliveries left more empty than full.
    void Settle();

private:
    struct eEntry {
        eEventable* receiver = nullptr;  // null: a free entry
        uint32_t id = 0;
        uint32_t slot = 0;
    };
    using eLists = std::unordered_map<uint32_t, eList>;

    // Open addressing with linear probing; an entry's home depends on its
    // receiver alone, so one receiver's entries lie in one run of entries.
    size_t Home(const eEventable* receiver) const;
    size_t Next(size_t at) const { return (at + 1) & (index_.size() - 1); }
    eEntry* Entry(const eEventable* receiver, uint32_t id);
    // Makes room for one more entry.
    void Reserve();
    void Place(eEventable* receiver, uint32_t id, uint32_t slot);
    // Frees an entry, moving later entries of its run back so that each
    // stays reachable from its home.
    void Erase(size_t at);

    // Empties a slot of the list and, outside a delivery, tidies it.
    void Empty(eLists::iterator list, uint32_t slot, bool delivering);
    // Drops an empty list, compacts one more empty than full.
    void Tidy(eLists::iterator list);
    // Moves the receivers to the front, keeping their order.
    void Compact(uint32_t id, eList& list);

    eLists lists_;
    std::vector<eEntry> index_;  // empty, or a power of two entries
    size_t used_ = 0;
    int shift_ = 63;  // 64 less the bits of the index size
    // Lists that removals during deliveries left with holes.
    std::vector<uint32_t> pending_;
};
