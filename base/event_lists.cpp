#include "base/internal/event_lists.h"

#include <algorithm>

namespace {

// Below this many entries the index is not worth shrinking the probe runs
// further.
constexpr size_t kLeastIndex = 16;

} // namespace

const eEventReceiverLists::eList* eEventReceiverLists::Find(uint32_t id) const
{
    const auto found = lists_.find(id);
    return found == lists_.end() ? nullptr : &found->second;
}

size_t eEventReceiverLists::Home(const eEventable* receiver) const
{
    // Fibonacci hashing: the high bits of the product mix every bit of the
    // address, whatever its alignment.
    const uint64_t mixed = reinterpret_cast<uintptr_t>(receiver) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(mixed >> shift_);
}

eEventReceiverLists::eEntry* eEventReceiverLists::Entry(const eEventable* receiver, uint32_t id)
{
    if (index_.empty())
        return nullptr;
    for (size_t at = Home(receiver); index_[at].receiver; at = Next(at)) {
        if (index_[at].receiver == receiver && index_[at].id == id)
            return &index_[at];
    }
    return nullptr;
}

void eEventReceiverLists::Reserve()
{
    // At most half full, so that runs stay short and one entry is always
    // free.
    if ((used_ + 1) * 2 <= index_.size())
        return;
    std::vector<eEntry> old(std::max(kLeastIndex, index_.size() * 2));
    old.swap(index_);
    shift_ = 64;
    for (size_t size = index_.size(); size > 1; size /= 2)
        --shift_;
    used_ = 0;
    for (const eEntry& entry : old)
        if (entry.receiver)
            Place(entry.receiver, entry.id, entry.slot);
}

void eEventReceiverLists::Place(eEventable* receiver, uint32_t id, uint32_t slot)
{
    size_t at = Home(receiver);
    while (index_[at].receiver)
        at = Next(at);
    index_[at] = {receiver, id, slot};
    ++used_;
}

void eEventReceiverLists::Erase(size_t at)
{
    size_t hole = at;
    const size_t mask = index_.size() - 1;
    for (size_t next = Next(at); index_[next].receiver; next = Next(next)) {
        // The entry may fill the hole when its home is not after the hole
        // on the way to it.
        const size_t fromHome = (next - Home(index_[next].receiver)) & mask;
        if (fromHome >= ((next - hole) & mask)) {
            index_[hole] = index_[next];
            hole = next;
        }
    }
    index_[hole] = {};
    --used_;
}

bool eEventReceiverLists::Add(eEventable* receiver, uint32_t id, bool delivering)
{
    if (!receiver || Entry(receiver, id))
        return false;
    Reserve();
    const auto list = lists_.try_emplace(id).first;
    std::vector<eEventable*>& slots = list->second.slots;
    // Compacting first keeps a list that only ever loses receivers during
    // deliveries from growing with every registration.
    if (!delivering && list->second.holes * 2 > slots.size())
        Compact(id, list->second);
    slots.push_back(receiver);
    Place(receiver, id, static_cast<uint32_t>(slots.size() - 1));
    return true;
}

void eEventReceiverLists::Empty(eLists::iterator list, uint32_t slot, bool delivering)
{
    list->second.slots[slot] = nullptr;
    ++list->second.holes;
    if (!delivering) {
        Tidy(list);
    } else if (!list->second.queued) {
        list->second.queued = true;
        pending_.push_back(list->first);
    }
}

bool eEventReceiverLists::Remove(eEventable* receiver, uint32_t id, bool delivering)
{
    eEntry* entry = receiver ? Entry(receiver, id) : nullptr;
    if (!entry)
        return false;
    const uint32_t slot = entry->slot;
    Erase(static_cast<size_t>(entry - index_.data()));
    Empty(lists_.find(id), slot, delivering);
    return true;
}

void eEventReceiverLists::Remove(eEventable* receiver, bool delivering)
{
    if (!receiver || index_.empty())
        return;
    // Erasing moves later entries of the run back, possibly into this
    // position, so a match is looked at again in place.
    for (size_t at = Home(receiver); index_[at].receiver;) {
        if (index_[at].receiver != receiver) {
            at = Next(at);
            continue;
        }
        const uint32_t id = index_[at].id;
        const uint32_t slot = index_[at].slot;
        Erase(at);
        Empty(lists_.find(id), slot, delivering);
    }
}

void eEventReceiverLists::Tidy(eLists::iterator list)
{
    eList& each = list->second;
    if (each.holes * 2 <= each.slots.size())
        return;
    if (each.holes == each.slots.size())
        lists_.erase(list);
    else
        Compact(list->first, each);
}

void eEventReceiverLists::Compact(uint32_t id, eList& list)
{
    uint32_t kept = 0;
    for (size_t from = 0; from < list.slots.size(); ++from) {
        eEventable* receiver = list.slots[from];
        if (!receiver)
            continue;
        if (from != kept) {
            list.slots[kept] = receiver;
            Entry(receiver, id)->slot = kept;
        }
        ++kept;
    }
    list.slots.resize(kept);
    list.holes = 0;
}

void eEventReceiverLists::Settle()
{
    for (uint32_t id : pending_) {
        const auto list = lists_.find(id);
        if (list == lists_.end())
            continue;
        list->second.queued = false;
        Tidy(list);
    }
    pending_.clear();
}
