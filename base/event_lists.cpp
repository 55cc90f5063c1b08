#include "base/internal/event_lists.h"

#include <algorithm>
#include <iterator>

namespace {

// A list this long is indexed: shorter ones are walked faster than hashed.
constexpr size_t kIndexFrom = 16;
constexpr size_t kLeastIndex = 32;

} // namespace

eEventReceiverLists::eEventReceiverLists(const eEventReceiverLists& other)
    : lists_(other.lists_), index_(other.index_), used_(other.used_), shift_(other.shift_),
      pending_(other.pending_)
{
    for (eEntry& entry : index_)
        if (entry.receiver)
            entry.list = &lists_.at(entry.list->id);
}

const eEventReceiverLists::eList* eEventReceiverLists::Find(uint32_t id) const
{
    const auto found = lists_.find(id);
    return found == lists_.end() ? nullptr : &found->second;
}

uint32_t eEventReceiverLists::IndexedSlot(const eList& list, const eEventable* receiver)
{
    const eEntry* entry = Entry(receiver, list);
    return entry ? entry->slot : kNone;
}

size_t eEventReceiverLists::Home(const eEventable* receiver) const
{
    // A full mix of the address: receivers made one after another lie at a
    // fixed stride, which a single multiplication spreads badly for some
    // strides.
    uint64_t mixed = reinterpret_cast<uintptr_t>(receiver);
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ull;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBull;
    return static_cast<size_t>((mixed ^ (mixed >> 31)) >> shift_);
}

eEventReceiverLists::eEntry* eEventReceiverLists::Entry(const eEventable* receiver, const eList& list)
{
    if (index_.empty())
        return nullptr;
    for (size_t at = Home(receiver); index_[at].receiver; at = Next(at)) {
        if (index_[at].receiver == receiver && index_[at].list == &list)
            return &index_[at];
    }
    return nullptr;
}

void eEventReceiverLists::Reserve(size_t count)
{
    // At most half full, so that runs stay short and an entry is always
    // free.
    if ((used_ + count) * 2 <= index_.size())
        return;
    size_t size = std::max(kLeastIndex, index_.size());
    while (size < (used_ + count) * 2)
        size *= 2;
    std::vector<eEntry> old(size);
    old.swap(index_);
    shift_ = 64;
    for (size_t bits = index_.size(); bits > 1; bits /= 2)
        --shift_;
    used_ = 0;
    for (const eEntry& entry : old)
        if (entry.receiver)
            Place(entry.receiver, *entry.list, entry.slot);
}

void eEventReceiverLists::Place(eEventable* receiver, eList& list, uint32_t slot)
{
    size_t at = Home(receiver);
    while (index_[at].receiver)
        at = Next(at);
    index_[at] = {receiver, &list, slot};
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

void eEventReceiverLists::Index(eList& list)
{
    Reserve(list.slots.size() - list.holes);
    for (size_t slot = 0; slot < list.slots.size(); ++slot)
        if (eEventable* receiver = list.slots[slot])
            Place(receiver, list, static_cast<uint32_t>(slot));
    list.indexed = true;
}

bool eEventReceiverLists::Add(eEventable* receiver, uint32_t id, bool delivering)
{
    if (!receiver)
        return false;
    const auto [found, made] = lists_.try_emplace(id);
    eList& list = found->second;
    if (made)
        list.id = id;
    else if (Slot(list, receiver) != kNone)
        return false;
    // Closing up first keeps a list that only ever loses receivers during
    // deliveries from growing with every registration.
    if (!delivering && list.holes != 0 && (!list.indexed || list.holes * 2 > list.slots.size()))
        Compact(list);
    if (list.indexed)
        Reserve(1);
    list.slots.push_back(receiver);
    if (list.indexed)
        Place(receiver, list, static_cast<uint32_t>(list.slots.size() - 1));
    else if (list.slots.size() >= kIndexFrom)
        Index(list);
    return true;
}

void eEventReceiverLists::Empty(eList& list, uint32_t slot, bool delivering)
{
    if (!delivering && !list.indexed) {
        list.slots.erase(list.slots.begin() + slot);
    } else {
        list.slots[slot] = nullptr;
        ++list.holes;
        if (delivering) {
            if (!list.queued) {
                list.queued = true;
                pending_.push_back(list.id);
            }
            return;
        }
    }
    Tidy(list);
}

bool eEventReceiverLists::Remove(eEventable* receiver, uint32_t id, bool delivering)
{
    const auto found = receiver ? lists_.find(id) : lists_.end();
    if (found == lists_.end())
        return false;
    eList& list = found->second;
    uint32_t slot = kNone;
    if (!list.indexed) {
        slot = Slot(list, receiver);
        // A short list outside deliveries closes up at once.
        if (slot != kNone && !delivering && list.holes == 0) {
            list.slots.erase(list.slots.begin() + slot);
            if (list.slots.empty())
                lists_.erase(found);
            return true;
        }
    } else if (eEntry* entry = Entry(receiver, list)) {
        slot = entry->slot;
        Erase(static_cast<size_t>(entry - index_.data()));
    }
    if (slot == kNone)
        return false;
    Empty(list, slot, delivering);
    return true;
}

void eEventReceiverLists::Remove(eEventable* receiver, bool delivering)
{
    if (!receiver)
        return;
    // The long lists through the index. Erasing moves later entries of the
    // run back, possibly into this position, so a match is looked at again
    // in place.
    for (size_t at = index_.empty() ? 0 : Home(receiver); !index_.empty() && index_[at].receiver;) {
        if (index_[at].receiver != receiver) {
            at = Next(at);
            continue;
        }
        eList& list = *index_[at].list;
        const uint32_t slot = index_[at].slot;
        Erase(at);
        Empty(list, slot, delivering);
    }
    // The short ones by walking them; tidying may drop the list walked.
    for (auto list = lists_.begin(); list != lists_.end();) {
        const auto next = std::next(list);
        if (!list->second.indexed) {
            const uint32_t slot = Slot(list->second, receiver);
            if (slot != kNone)
                Empty(list->second, slot, delivering);
        }
        list = next;
    }
}

void eEventReceiverLists::Tidy(eList& list)
{
    if (list.holes == list.slots.size())
        lists_.erase(list.id);
    else if (list.holes != 0 && (!list.indexed || list.holes * 2 > list.slots.size()))
        Compact(list);
}

void eEventReceiverLists::Compact(eList& list)
{
    uint32_t kept = 0;
    for (size_t from = 0; from < list.slots.size(); ++from) {
        eEventable* receiver = list.slots[from];
        if (!receiver)
            continue;
        if (from != kept) {
            list.slots[kept] = receiver;
            if (list.indexed)
                Entry(receiver, list)->slot = kept;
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
        Tidy(list->second);
    }
    pending_.clear();
}
