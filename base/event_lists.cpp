#include "base/internal/event_lists.h"

#include "base/event.h"
#include "base/linear_probing.h"

namespace {

// A list this long is indexed: shorter ones are walked faster than hashed.
constexpr size_t kIndexFrom = 16;
constexpr size_t kLeastTable = 16;

// The size, a power of two, that keeps count entries at most 1/spread full.
size_t TableSize(size_t now, size_t count, size_t spread)
{
    size_t size = std::max(kLeastTable, now);
    while (size < count * spread)
        size *= 2;
    return size;
}

// The index is kept at most half full. The table of ids, asked once for
// every event sent (and mostly for an id that has a list), at most a
// quarter: its runs stay short, and so does the walk to an id.
constexpr size_t kIndexSpread = 2;
constexpr size_t kIdSpread = 4;

// 64 less the bits of a power of two.
int ShiftFor(size_t size)
{
    int shift = 64;
    for (; size > 1; size /= 2)
        --shift;
    return shift;
}

} // namespace

eEventReceiverLists::eEventReceiverLists(const eEventReceiverLists& other)
    : lists_(other.lists_), listShift_(other.listShift_), index_(other.index_), used_(other.used_),
      shift_(other.shift_), pending_(other.pending_)
{
    for (const auto& list : other.all_) {
        all_.push_back(std::make_unique<eList>(*list));
        ++eEventRouter::Heard(list->id);
    }
    for (eListEntry& entry : lists_)
        if (entry.list)
            entry.list = all_[entry.list->place].get();
    for (eEntry& entry : index_)
        if (entry.receiver)
            entry.list = all_[entry.list->place].get();
}

eEventReceiverLists::~eEventReceiverLists()
{
    for (const auto& list : all_)
        --eEventRouter::Heard(list->id);
}

eEventReceiverLists::eList& eEventReceiverLists::Make(uint32_t id)
{
    if ((all_.size() + 1) * kIdSpread > lists_.size()) {
        std::vector<eListEntry> old(TableSize(lists_.size(), all_.size() + 1, kIdSpread));
        old.swap(lists_);
        listShift_ = ShiftFor(lists_.size());
        for (const eListEntry& entry : old)
            if (entry.list)
                lists_[ProbingFree(lists_, ListHome(entry.id), FreeList)] = entry;
    }
    auto made = std::make_unique<eList>();
    made->id = id;
    made->place = static_cast<uint32_t>(all_.size());
    all_.push_back(std::move(made));
    eList& list = *all_.back();
    lists_[ProbingFree(lists_, ListHome(id), FreeList)] = {id, &list};
    ++eEventRouter::Heard(id);
    return list;
}

void eEventReceiverLists::DropList(eList& list)
{
    size_t at = ListHome(list.id);
    while (lists_[at].list != &list)
        at = (at + 1) & (lists_.size() - 1);
    ProbingErase(lists_, at, [this](const eListEntry& entry) { return ListHome(entry.id); }, FreeList);
    --eEventRouter::Heard(list.id);
    // The last list takes the dropped one's place.
    const uint32_t place = list.place;
    all_.back()->place = place;
    std::swap(all_[place], all_.back());
    all_.pop_back();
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
    if ((used_ + count) * kIndexSpread <= index_.size())
        return;
    std::vector<eEntry> old(TableSize(index_.size(), used_ + count, kIndexSpread));
    old.swap(index_);
    shift_ = ShiftFor(index_.size());
    used_ = 0;
    for (const eEntry& entry : old)
        if (entry.receiver)
            Place(entry.receiver, *entry.list, entry.slot);
}

void eEventReceiverLists::Place(eEventable* receiver, eList& list, uint32_t slot)
{
    index_[ProbingFree(index_, Home(receiver), FreeEntry)] = {receiver, &list, slot};
    ++used_;
}

void eEventReceiverLists::Erase(size_t at)
{
    ProbingErase(index_, at, [this](const eEntry& entry) { return Home(entry.receiver); }, FreeEntry);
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
    eList* list = Get(id);
    if (!list)
        list = &Make(id);
    else if (Slot(*list, receiver) != kNone)
        return false;
    // Closing up first keeps a list that only ever loses receivers during
    // deliveries from growing with every registration.
    if (!delivering && list->holes != 0 && (!list->indexed || list->holes * 2 > list->slots.size()))
        Compact(*list);
    if (list->indexed)
        Reserve(1);
    list->slots.push_back(receiver);
    if (list->indexed)
        Place(receiver, *list, static_cast<uint32_t>(list->slots.size() - 1));
    else if (list->slots.size() >= kIndexFrom)
        Index(*list);
    return true;
}

bool eEventReceiverLists::Remove(eEventable* receiver, uint32_t id, bool delivering)
{
    eList* list = receiver ? Get(id) : nullptr;
    if (!list)
        return false;
    uint32_t slot = kNone;
    if (!list->indexed) {
        slot = Slot(*list, receiver);
    } else if (eEntry* entry = Entry(receiver, *list)) {
        slot = entry->slot;
        Erase(static_cast<size_t>(entry - index_.data()));
    }
    if (slot == kNone)
        return false;
    Drop(*list, slot, delivering);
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
    // The short ones by walking them. The last list takes a dropped one's
    // place, so that place is looked at again.
    for (size_t place = 0; place < all_.size();) {
        eList& list = *all_[place];
        if (!list.indexed) {
            const uint32_t slot = Slot(list, receiver);
            if (slot != kNone && Drop(list, slot, delivering))
                continue;
        }
        ++place;
    }
}

bool eEventReceiverLists::Empty(eList& list, uint32_t slot, bool delivering)
{
    list.slots[slot] = nullptr;
    ++list.holes;
    if (!delivering)
        return Tidy(list);
    if (!list.queued) {
        list.queued = true;
        pending_.push_back(list.id);
    }
    return false;
}

bool eEventReceiverLists::Tidy(eList& list)
{
    if (list.holes == list.slots.size()) {
        DropList(list);
        return true;
    }
    if (list.holes != 0 && (!list.indexed || list.holes * 2 > list.slots.size()))
        Compact(list);
    return false;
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

void eEventReceiverLists::SettlePending()
{
    for (uint32_t id : pending_) {
        if (eList* list = Get(id)) {
            list->queued = false;
            Tidy(*list);
        }
    }
    pending_.clear();
}
