// The extender table: attaching, removing, replacing, cloning, and the walks
// over the extenders.
#include "scene/entity/entity_extenders.h"

#include <algorithm>
#include <cstring>

#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_writer.h"
#include "loombase/quant.h"
#include "rix/service.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_ns.h"
#include "scene/entity/internal/entity_frames.h"
#include "scene/entity/internal/entity_name_index.h"
#include "scene/entity/internal/entity_quant_roster.h"
#include "scene/scene/scene.h"

namespace xEntity {
namespace {

constexpr char kFile[] = "entity_extenders";
constexpr xDebug::eWhere kTooMany{kFile, 116};

bool SameName(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

}  // namespace

// A walk over the table, a dispatch or a script delivery, from its start to
// its end. A dispatch reads its code's list in place; before anything
// changes a list or an entry's state while it runs, it takes a copy of the
// list as it was (Unshare), so that what the handlers change counts from the
// next dispatch on. The quant's walk reads no list while nothing changes,
// but the quant's list of extenders; its copy is taken from its code's list
// then. Removals requested meanwhile are kept by the outermost walk and
// carried out, in request order, when it ends.
struct eExtenders::eWalk {
    // What only a walk whose table changes needs: the copy of its list and
    // the removals waiting for its end.
    struct eSpill {
        bool copied = false;
        std::vector<eEntry> copy;
        std::vector<eExtender*> removals;
        // Extenders put out of their slots by Substitute, released at the end.
        std::vector<eExtender*> released;
    };

// g++ 12 takes the table's link to a walk for one left dangling, though
// the walk's end takes it back.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
    eWalk(eExtenders& table, const eEntry* data, size_t size, int32_t listCode = kNoList)
        : table(&table), data(data), size(size), outer(table.running_), listCode(listCode)
    {
        table.running_ = this;
    }
    // A walk that goes from table to table (a roster's pass): linked to one
    // by Enter, unlinked by Leave, so that each table's walk costs a few
    // stores.
    explicit eWalk(int32_t listCode) : table(nullptr), data(nullptr), size(0), outer(nullptr), listCode(listCode) {}
    void Enter(eExtenders& walked, size_t entries)
    {
        table = &walked;
        size = entries;
        outer = walked.running_;
        walked.running_ = this;
    }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    // Most walks change nothing: their end is a store and a test.
    void Leave()
    {
        eExtenders* left = table;
        table = nullptr;
        left->running_ = outer;
        if (spill) [[unlikely]]
            Settle(*left);
    }
    ~eWalk()
    {
        if (table)
            Leave();
    }
    // The removals and releases waiting for the walk's end; a walk that
    // goes on to another table starts again from none.
    [[gnu::noinline]] void Settle(eExtenders& left)
    {
        const std::unique_ptr<eSpill> settled = std::move(spill);
        data = nullptr;
        std::vector<eExtender*> taken;
        taken.swap(settled->removals);
        for (eExtender* extender : taken)
            left.Remove(extender);
        std::vector<eExtender*> released;
        released.swap(settled->released);
        for (eExtender* extender : released)
            ReleaseReference(extender);
    }
    eWalk(const eWalk&) = delete;
    eWalk& operator=(const eWalk&) = delete;

    eSpill& Spill()
    {
        if (!spill)
            spill = std::make_unique<eSpill>();
        return *spill;
    }

    // The table walked; null while a walk that goes from table to table is
    // between two.
    eExtenders* table;
    // The entries walked: null for a script delivery, and for the quant's
    // walk until its table changes.
    const eEntry* data;
    size_t size;
    eWalk* outer;
    // The code whose list a walk that reads no list until its table changes
    // goes over (the quant's, a quant roster's), or kNoList.
    int32_t listCode;
    static constexpr int32_t kNoList = -1;
    std::unique_ptr<eSpill> spill;
};

// The extenders that the NC_Quant list delivers to, in order, each with the
// index of its entry, when they are more than the table holds itself: the
// extenders, then the indices, follow the header in one block, which is
// filled again, while it has room, once the lists changed.
struct alignas(void*) eExtenders::eQuantList {
    eExtender** Extenders() { return reinterpret_cast<eExtender**>(this + 1); }
    uint8_t* Indices() { return reinterpret_cast<uint8_t*>(Extenders() + capacity); }

    uint32_t capacity;
};

void eExtenders::QuantListsChanged()
{
    if (xScene::eScene* scene = xScene::eScene::the)
        scene->QuantListsChanged();
}

void eExtenders::QuantIdle(const eExtender* extender, uint32_t from, uint32_t span)
{
    idler_ = extender;
    idleFrom_ = from;
    idleSpan_ = span;
    if (roster_)
        roster_->Idle(rosterAt_, idler_, idleFrom_, idleSpan_);
}

void eExtenders::Unshare()
{
    quantStale_ = true;
    placementStale_ = true;
    QuantListsChanged();
    if (roster_)
        roster_->Stale();
    for (eWalk* walk = running_; walk; walk = walk->outer) {
        if ((!walk->data && walk->listCode == eWalk::kNoList) || (walk->spill && walk->spill->copied))
            continue;
        eWalk::eSpill& spill = walk->Spill();
        if (walk->data) {
            spill.copy.assign(walk->data, walk->data + walk->size);
        } else {
            // Nothing changed since the walk began: its list is still the one
            // it began with.
            const eList list = List(static_cast<uint32_t>(walk->listCode));
            spill.copy.assign(list.begin(), list.end());
        }
        spill.copied = true;
        walk->data = spill.copy.data();
    }
}

uint32_t eExtenders::Delivered(uint32_t code, eExtender** extenders, uint8_t* indices, uint32_t capacity) const
{
    // A list holds one entry per slot at the most: fewer than 256 entries.
    const eList list = List(code);
    uint32_t count = 0;
    for (size_t index = 0; index < list.size(); ++index) {
        const eEntry entry = list[index];
        if ((entry.flags & eNF_Disabled) || entry.slot >= attached_.size() || !attached_[entry.slot])
            continue;
        if (count < capacity) {
            extenders[count] = attached_[entry.slot];
            indices[count] = static_cast<uint8_t>(index);
        }
        ++count;
    }
    return count;
}

void eExtenders::MakeQuantList()
{
    const auto code = static_cast<uint32_t>(NC_Quant::Id());
    const uint32_t size = Delivered(code, nullptr, nullptr, 0);
    if (size > kQuantHeld && (!quant_ || quant_->capacity < size)) {
        // The storage of operator new holds the header, the pointers and the
        // indices as objects of their trivial types once they are written.
        void* block = ::operator new(sizeof(eQuantList) + (sizeof(eExtender*) + 1) * size);
        ::operator delete(quant_);
        quant_ = static_cast<eQuantList*>(block);
        quant_->capacity = size;
    }
    eExtender** extenders = size > kQuantHeld ? quant_->Extenders() : quantHeld_;
    uint8_t* indices = size > kQuantHeld ? quant_->Indices() : quantHeldIndices_;
    Delivered(code, extenders, indices, size);
    quantSize_ = static_cast<uint8_t>(size);
    quantEntries_ = static_cast<uint8_t>(List(code).size());
    quantStale_ = false;
}

void eExtenders::MakePlacementList()
{
    const auto code = static_cast<uint32_t>(NC_Placement::Id());
    // More than it holds: only the count is kept, and the generic walk serves.
    placementSize_ = static_cast<uint8_t>(Delivered(code, placementHeld_, placementHeldIndices_, kPlacementHeld));
    placementEntries_ = static_cast<uint8_t>(List(code).size());
    placementStale_ = false;
}

void eExtenders::UpdateWanted()
{
    wanted_ = 0;
    for (uint32_t code = 0; code < lists_.Codes() && code < 64; ++code)
        if (!lists_.Empty(code))
            wanted_ |= uint64_t(1) << code;
}

uint64_t eExtenders::changeStamp_ = 1;

eExtenders::~eExtenders()
{
    ++changeStamp_;
    QuantListsChanged();
    if (roster_)
        roster_->Forget(rosterAt_);
    ::operator delete(quant_);
    quant_ = nullptr;
    names_.reset();
    std::vector<eExtender*> attached;
    attached.swap(attached_);
    synced_.clear();
    Syncs(false);
    byFastId_.clear();
    for (eExtender* extender : attached)
        ReleaseReference(extender);
}

eExtender* eExtenders::Find(const char* name) const
{
    if (names_) {
        const int slot = name ? names_->SlotOf(name) : -1;
        return slot >= 0 ? attached_[static_cast<size_t>(slot)] : nullptr;
    }
    for (eExtender* extender : attached_)
        if (extender && SameName(extender->Name(), name))
            return extender;
    return nullptr;
}

bool eExtenders::NeedsQuant() const
{
    for (const eEntry& entry : List(static_cast<uint32_t>(NC_Quant::Id())))
        if (entry.flags == 0)
            return true;
    return false;
}

int eExtenders::IndexOf(const eExtender* extender, int code) const
{
    if (code < 0)
        return -1;
    const eList list = List(static_cast<uint32_t>(code));
    for (size_t index = 0; index < list.size(); ++index)
        if (list[index].slot < attached_.size() && attached_[list[index].slot] == extender)
            return static_cast<int>(index);
    return -1;
}

const uint8_t* eExtenders::StateOf(const eExtender* extender, int code) const
{
    const int index = IndexOf(extender, code);
    return index < 0 ? nullptr : &List(static_cast<uint32_t>(code))[static_cast<size_t>(index)].flags;
}

void eExtenders::SetDisabled(const eExtender* extender, int code, bool disabled)
{
    const int index = IndexOf(extender, code);
    if (index < 0)
        return;
    eEntry& entry = lists_.At(static_cast<uint32_t>(code), static_cast<size_t>(index));
    if (((entry.flags & eNF_Disabled) != 0) == disabled)
        return;
    Unshare();
    entry.flags = static_cast<uint8_t>(disabled ? entry.flags | eNF_Disabled : entry.flags & ~eNF_Disabled);
}

void eExtenders::Add(eExtender* extender, bool registerNow)
{
    if (!extender)
        return;
    // Refused before anything changes: slot 255 is no slot.
    if (attached_.size() >= MAX_EXTENDERS)
        xDebug::Error(kTooMany, format("Too many extenders on one entity: \"%1%\" refused, %2% at most") %
                                    extender->Name() % static_cast<int>(MAX_EXTENDERS));
    const size_t slot = attached_.size();
    attached_.push_back(extender);
    ++changeStamp_;
    names_.reset();
    extender->slot_ = eSlotId(static_cast<uint8_t>(slot));
    if (!extender->marks_.syncsNothing) {
        synced_.push_back(extender);
        Syncs(true);
    }
    const int fastId = extender->GetFastId();
    if (fastId >= 0) {
        if (static_cast<size_t>(fastId) >= byFastId_.size())
            byFastId_.resize(static_cast<size_t>(fastId) + 1, nullptr);
        byFastId_[fastId] = extender;
    }
    if (!registerNow)
        return;
    // The records' own flags apply to a new extender.
    struct eUnbuilt {
        explicit eUnbuilt(bool& built) : built(built), was(built) { built = false; }
        ~eUnbuilt() { built = was; }
        bool& built;
        bool was;
    } unbuilt(built_);
    try {
        Register(slot, true);
        Register(slot, false);
    } catch (...) {
        // A refused declaration leaves the extender to the caller, unattached.
        Unshare();
        lists_.EraseSlot(static_cast<uint8_t>(slot));
        UpdateWanted();
        Detach(extender, slot);
        extender->slot_.Reset();
        throw;
    }
}

void eExtenders::Detach(eExtender* extender, size_t slot)
{
    // The slots behind it move: the quant's extenders are found again, and
    // those that hear of a placement change.
    quantStale_ = true;
    placementStale_ = true;
    ++changeStamp_;
    if (idler_ == extender)
        QuantIdle(nullptr, 0, 0);
    if (roster_)
        roster_->Stale();
    QuantListsChanged();
    const int fastId = extender->GetFastId();
    if (fastId >= 0 && static_cast<size_t>(fastId) < byFastId_.size() && byFastId_[fastId] == extender)
        byFastId_[fastId] = nullptr;
    for (size_t later = slot + 1; later < attached_.size(); ++later)
        if (attached_[later])
            attached_[later]->slot_ = eSlotId(static_cast<uint8_t>(later - 1));
    attached_.erase(attached_.begin() + static_cast<std::ptrdiff_t>(slot));
    names_.reset();
    UpdateSynced();
    DropScripts(slot, true);
}

void eExtenders::DropScripts(size_t slot, bool renumber)
{
    // The subscriptions belong to the extender that made them, not to its
    // slot: a later extender must not inherit them.
    std::erase_if(scripts_, [slot](const eScriptEntry& entry) { return entry.slot == slot; });
    if (renumber)
        for (eScriptEntry& entry : scripts_)
            if (entry.slot > slot)
                --entry.slot;
}

void eExtenders::SubscribeScript(const eNotifyScriptId& id, int parameter, uint8_t slot)
{
    size_t at = id.Every() ? 0 : scripts_.size();
    for (size_t index = 0; index < scripts_.size(); ++index) {
        if (!(scripts_[index].Id() == id))
            continue;
        if (scripts_[index].slot == slot)
            return;
        at = index;
    }
    // The parameter keeps its low 16 bits.
    const eScriptEntry entry{id.name ? id.name : "", id.name != nullptr, id.id, static_cast<uint16_t>(parameter), slot};
    scripts_.insert(scripts_.begin() + static_cast<std::ptrdiff_t>(at), entry);
}

void eExtenders::DeliverScript(eNotifyScript& notify)
{
    if (scripts_.empty())
        return;
    // The calls are taken before any runs: subscriptions made by the
    // handlers count from the next delivery, and removals wait for its end.
    // An entity holds a few subscriptions, so that they stay on the stack:
    // an animation's end, told in every unit's walk, allocates nothing.
    struct eCall {
        uint16_t parameter;
        uint8_t slot;
    };
    constexpr size_t kHeld = 16;
    eCall held[kHeld];
    std::vector<eCall> spilled;
    size_t count = 0;
    const auto take = [&](const eScriptEntry& entry) {
        if (count < kHeld) {
            held[count++] = {entry.parameter, entry.slot};
            return;
        }
        if (spilled.empty())
            spilled.assign(held, held + kHeld);
        spilled.push_back({entry.parameter, entry.slot});
        ++count;
    };
    size_t index = 0;
    for (; index < scripts_.size() && scripts_[index].Id().Every(); ++index)
        take(scripts_[index]);
    const eNotifyScriptId id = notify.IR_Id();
    while (index < scripts_.size() && !(scripts_[index].Id() == id))
        ++index;
    for (; index < scripts_.size() && scripts_[index].Id() == id; ++index)
        take(scripts_[index]);
    const eCall* calls = spilled.empty() ? held : spilled.data();
    const eWalk walk(*this, nullptr, 0);
    for (size_t k = 0; k < count; ++k) {
        const eCall call = calls[k];
        if (call.slot < attached_.size() && attached_[call.slot])
            attached_[call.slot]->OnNotifyScript(notify, call.parameter);
    }
}

eExtenders::eWalk* eExtenders::Outermost() const
{
    eWalk* outermost = running_;
    while (outermost && outermost->outer)
        outermost = outermost->outer;
    return outermost;
}

void eExtenders::Remove(eExtender* extender)
{
    const auto found = std::find(attached_.begin(), attached_.end(), extender);
    if (!extender || found == attached_.end())
        return;
    if (eWalk* outermost = Outermost()) {
        outermost->Spill().removals.push_back(extender);
        return;
    }
    const size_t slot = static_cast<size_t>(found - attached_.begin());
    Detach(extender, slot);
    ReleaseReference(extender);
    Rebuild(static_cast<int>(slot));
}

void eExtenders::Replace(const char* name, eExtender* extender)
{
    eExtender* old = Find(name);
    if (!old) {
        if (extender)
            Add(extender, true);
        return;
    }
    PutAt(static_cast<size_t>(std::find(attached_.begin(), attached_.end(), old) - attached_.begin()), extender);
}

void eExtenders::Substitute(eExtender* old, eExtender* made)
{
    const auto found = std::find(attached_.begin(), attached_.end(), old);
    if (!old || !made || found == attached_.end())
        return;
    const size_t slot = static_cast<size_t>(found - attached_.begin());
    // The states of the slot's entries were the old extender's: the new one
    // starts with those of its records.
    Unshare();
    for (uint32_t code = 0; code < lists_.Codes(); ++code) {
        const eList list = lists_.List(code);
        for (size_t index = 0; index < list.size(); ++index)
            if (list[index].slot == slot)
                lists_.At(code, index).flags = 0;
    }
    PutAt(slot, made);
    // A walk may still be inside the old one: it goes when the outermost ends.
    if (eWalk* outermost = Outermost()) {
        outermost->Spill().released.push_back(old);
        return;
    }
    ReleaseReference(old);
}

void eExtenders::PutAt(size_t slot, eExtender* extender)
{
    ++changeStamp_;
    eExtender* old = attached_[slot];
    if (old) {
        const int oldFast = old->GetFastId();
        if (oldFast >= 0 && static_cast<size_t>(oldFast) < byFastId_.size() && byFastId_[oldFast] == old)
            byFastId_[oldFast] = nullptr;
    }
    if (extender) {
        const int fastId = extender->GetFastId();
        if (fastId >= 0) {
            if (static_cast<size_t>(fastId) >= byFastId_.size())
                byFastId_.resize(static_cast<size_t>(fastId) + 1, nullptr);
            byFastId_[fastId] = extender;
        }
        extender->slot_ = eSlotId(static_cast<uint8_t>(slot));
    }
    attached_[slot] = extender;
    names_.reset();
    if (old && idler_ == old)
        QuantIdle(nullptr, 0, 0);
    UpdateSynced();
    DropScripts(slot, false);
    Rebuild(-1);
}

std::unique_ptr<eExtenders> eExtenders::Clone() const
{
    auto clone = std::make_unique<eExtenders>();
    clone->byFastId_.assign(byFastId_.size(), nullptr);
    // Whether each slot of the clone holds the extender of the same slot
    // here, of the same class and so of the same name.
    bool sameSlots = true;
    for (eExtender* extender : attached_) {
        if (!extender) {
            sameSlots = false;
            continue;
        }
        eExtender* taken = nullptr;
        if (extender->Options() & eExtender::eO_Shared) {
            extender->AddReference();
            taken = extender;
        } else {
            taken = extender->GetInstance(1);
            // An instance of one made from a model is made from it too.
            if (taken)
                taken->marks_.fromModel = extender->marks_.fromModel;
        }
        if (taken)
            clone->Add(taken, false);
        else
            sameSlots = false;
    }
    if (sameSlots) {
        if (!names_)
            names_ = std::make_shared<const xInternal::eNameIndex>(attached_);
        clone->names_ = names_;
    }
    clone->Rebuild(-1);
    return clone;
}

void eExtenders::Rebuild() { Rebuild(-1); }

void eExtenders::Rebuild(int removedSlot)
{
    std::vector<eSaved> saved;
    for (uint32_t code = 0; code < lists_.Codes(); ++code)
        for (const eEntry& entry : lists_.List(code)) {
            if (entry.flags == 0 || entry.slot == removedSlot)
                continue;
            // A removal lowered the slots behind the removed one.
            const int slot = removedSlot >= 0 && entry.slot > removedSlot ? entry.slot - 1 : entry.slot;
            saved.push_back({code, static_cast<uint8_t>(slot), entry.flags});
        }
    Rebuild(saved);
}

void eExtenders::Rebuild(const std::vector<eSaved>& saved)
{
    Unshare();
    lists_.Clear();
    for (size_t slot = 0; slot < attached_.size(); ++slot)
        Register(slot, true);
    for (size_t slot = 0; slot < attached_.size(); ++slot)
        Register(slot, false);
    for (const eSaved& state : saved) {
        const eList list = lists_.List(state.code);
        for (size_t index = 0; index < list.size(); ++index)
            if (list[index].slot == state.slot) {
                lists_.At(state.code, index).flags = state.flags;
                break;
            }
    }
    UpdateWanted();
    built_ = true;
}

void eExtenders::Register(size_t slot, bool plain)
{
    eExtender* extender = attached_[slot];
    if (!extender)
        return;
    std::vector<xInternal::eRecord> records;
    {
        xInternal::eFramePush frame(-1, &records, nullptr);
        eNotify pass(NOTIFY_REGISTER);
        extender->OnNotify(pass);
    }
    const uint8_t me = static_cast<uint8_t>(slot);
    for (const xInternal::eRecord& record : records) {
        if (plain != (!record.before && !record.after))
            continue;
        if (record.code < 0 || static_cast<uint32_t>(record.code) >= NOTIFY_REGISTER)
            continue;
        const eEntry entry{me, built_ ? uint8_t(0) : record.flags};
        Unshare();
        const uint32_t code = static_cast<uint32_t>(record.code);
        const eList list = lists_.List(code);
        const char* target = record.before ? record.before : record.after;
        size_t at = list.size();
        if (record.first) {
            at = 0;
        } else if (target) {
            const eExtender* named = Find(target);
            const auto hit = std::find_if(list.begin(), list.end(), [&](const eEntry& e) {
                return named && e.slot < attached_.size() && attached_[e.slot] == named;
            });
            const size_t found = static_cast<size_t>(hit - list.begin());
            if (record.before)
                at = found;
            else
                at = hit == list.end() ? 0 : found + 1;
        }
        lists_.Insert(code, at, entry);
        if (record.code < 64)
            wanted_ |= uint64_t(1) << record.code;
    }
}

// The rest of a walk from the entry at index on, over its entries. Inlined
// into each dispatch, so that a pass over many entities pays no call per
// entity for it.
template <class Action>
[[gnu::always_inline]] inline void eExtenders::WalkFrom(eWalk& walk, size_t index, eNotify& notify, Action&& action)
{
    // A copy keeps the size; only where the entries are may change.
    const size_t size = walk.size;
    for (; index < size; ++index) {
        const eEntry entry = walk.data[index];
        if (entry.flags & eNF_Disabled)
            continue;
        if (entry.slot >= attached_.size())
            continue;
        eExtender* extender = attached_[entry.slot];
        if (!extender || extender == notify.sender)
            continue;
        action(*extender, notify);
        if (notify.Answered())
            break;
    }
}

template <class Action>
[[gnu::always_inline]] inline void eExtenders::Walk(eNotify& notify, Action&& action)
{
    const eList list = lists_.Listed(notify.code);
    eWalk walk(*this, list.begin(), list.size());
    WalkFrom(walk, 0, notify, action);
}

namespace {

// What a Send does with each extender it reaches.
constexpr auto kDeliver = [](eExtender& extender, eNotify& notify) { extender.OnNotify(notify); };

}  // namespace

void eExtenders::DispatchList(eNotify& notify)
{
    const xInternal::eFramePush frame(static_cast<int32_t>(notify.code), nullptr, &notify);
    if (notify.code == static_cast<uint32_t>(NC_Placement::Id()))
        PlacementWalk(notify);
    else
        Walk(notify, kDeliver);
}

void eExtenders::Dispatch(eNotify& notify, eAction action)
{
    if (!Wants(notify.code))
        return;
    const xInternal::eFramePush frame(static_cast<int32_t>(notify.code), nullptr, &notify);
    Walk(notify, action);
}

// The walk over extenders known while nothing changes (the quant's list of
// a table, a roster's items): at(k, index) gives the k-th of size, or null
// to pass it over, and the index of its entry in the list.
template <class At>
[[gnu::always_inline]] inline void eExtenders::WalkDelivered(eWalk& walk, size_t size, eNotify& notify, At&& at)
{
    for (size_t k = 0; k < size; ++k) {
        size_t index = 0;
        eExtender* extender = at(k, index);
        if (!extender || extender == notify.sender)
            continue;
        extender->OnNotify(notify);
        if (notify.Answered())
            return;
        // Once the lists or a slot changed, the walk goes on over the copy
        // of its list from the next entry, reading the slots as the generic
        // walk does.
        if (walk.data) {
            WalkFrom(walk, index + 1, notify, kDeliver);
            return;
        }
    }
}

[[gnu::always_inline]] inline void eExtenders::QuantWalk(eNotify& notify)
{
    if (quantStale_)
        MakeQuantList();
    eWalk walk(*this, nullptr, quantEntries_, NC_Quant::Id());
    // Once a handler ran, the extenders are read only while nothing changed.
    const size_t size = quantSize_;
    eExtender* const* extenders = size > kQuantHeld ? quant_->Extenders() : quantHeld_;
    const uint8_t* indices = size > kQuantHeld ? quant_->Indices() : quantHeldIndices_;
    WalkDelivered(walk, size, notify, [&](size_t k, size_t& index) {
        index = indices[k];
        return extenders[k];
    });
}

void eExtenders::PlacementWalk(eNotify& notify)
{
    if (placementStale_)
        MakePlacementList();
    const size_t size = placementSize_;
    if (size > kPlacementHeld) {
        Walk(notify, kDeliver);
        return;
    }
    eWalk walk(*this, nullptr, placementEntries_, NC_Placement::Id());
    WalkDelivered(walk, size, notify, [&](size_t k, size_t& index) {
        index = placementHeldIndices_[k];
        return placementHeld_[k];
    });
}

// The quant's pass fetches what it reads of an entity ahead, in steps,
// while earlier entities' handlers run: the entity, its table, the quant's
// list, its extenders. Each step reads what an earlier one fetched, so that
// all is at hand when the entity's turn comes, even from memory. The slots
// are read afresh at each step: an entity that a handler takes out of the
// pass is null by then. The last few entities are not fetched ahead. Any
// other pass meets few tables that take its code: it asks each table in a
// loop short enough for the processor to run many entities ahead on its
// own. Both read the slots again only after handlers ran.
template <bool kQuant>
void eExtenders::SendPass(const std::vector<eEntity*>& entities, size_t first, size_t count, eNotify& notify)
{
    const uint32_t code = kQuant ? static_cast<uint32_t>(NC_Quant::Id()) : notify.code;
    constexpr size_t kEntityAhead = 8, kTableAhead = 6, kListAhead = 4, kExtendersAhead = 2;
    const eEntity* const* slots = entities.data();
    for (size_t index = first; index < count; ++index) {
        if constexpr (kQuant) {
            if (index + kEntityAhead < count) {
                if (const eEntity* next = slots[index + kEntityAhead])
                    next->SyncAhead(false);
                if (const eEntity* next = slots[index + kTableAhead])
                    __builtin_prefetch(next->Extenders());
                // The extenders are in the table, or past it when many.
                if (const eEntity* next = slots[index + kListAhead])
                    if (const eExtenders* table = next->Extenders(); table && table->quantSize_ > kQuantHeld)
                        __builtin_prefetch(table->quant_);
                if (const eEntity* next = slots[index + kExtendersAhead])
                    if (const eExtenders* table = next->Extenders(); table && !table->quantStale_) {
                        eExtender* const* extenders =
                            table->quantSize_ > kQuantHeld ? table->quant_->Extenders() : table->quantHeld_;
                        const uint32_t fetched = std::min<uint32_t>(table->quantSize_, 4);
                        // An extender's fields reach past its first line.
                        for (uint32_t at = 0; at < fetched; ++at) {
                            __builtin_prefetch(extenders[at]);
                            __builtin_prefetch(reinterpret_cast<const char*>(extenders[at]) + 64);
                        }
                    }
            }
        }
        const eEntity* entity = slots[index];
        eExtenders* table = entity ? entity->Extenders() : nullptr;
        if (!table || !table->Wants(code))
            continue;
        // A fresh notification for each entity.
        notify.sender = nullptr;
        notify.code = code;
        if constexpr (kQuant)
            table->QuantWalk(notify);
        else
            table->Walk(notify, kDeliver);
        // The handlers may have added entities, and moved the slots.
        slots = entities.data();
    }
}

void eExtenders::SendEach(const std::vector<eEntity*>& entities, size_t count, uint32_t code)
{
    eNotify notify(code);
    // One frame serves every entity: between two of them no handler runs
    // that could tell.
    const xInternal::eFramePush frame(static_cast<int32_t>(code), nullptr, &notify);
    SendRest(entities, 0, count, notify);
}

void eExtenders::SendRest(const std::vector<eEntity*>& entities, size_t first, size_t count, eNotify& notify)
{
    if ((notify.code & ~NOTIFY_ANSWERED) == static_cast<uint32_t>(NC_Quant::Id()))
        SendPass<true>(entities, first, count, notify);
    else
        SendPass<false>(entities, first, count, notify);
}

void eExtenders::AppendRoster(std::vector<eRosterItem>& items, uint32_t entity, uint32_t code)
{
    const size_t begin = items.size();
    if (code == static_cast<uint32_t>(NC_Quant::Id())) {
        if (quantStale_)
            MakeQuantList();
        const size_t size = quantSize_;
        eExtender* const* extenders = size > kQuantHeld ? quant_->Extenders() : quantHeld_;
        const uint8_t* indices = size > kQuantHeld ? quant_->Indices() : quantHeldIndices_;
        for (size_t at = 0; at < size; ++at)
            items.push_back({extenders[at], this, entity, 0, 0, indices[at], quantEntries_, 0});
    } else {
        // What the generic walk would reach, but the sender: the enabled
        // entries of attached extenders.
        const eList list = lists_.Listed(code);
        for (size_t index = 0; index < list.size(); ++index) {
            const eEntry entry = list[index];
            if ((entry.flags & eNF_Disabled) || entry.slot >= attached_.size() || !attached_[entry.slot])
                continue;
            items.push_back({attached_[entry.slot], this, entity, 0, 0, static_cast<uint8_t>(index),
                             static_cast<uint8_t>(list.size()), 0});
        }
    }
    if (items.size() > begin)
        items[begin].group = static_cast<uint8_t>(items.size() - begin);
}

[[gnu::always_inline]] inline void eExtenders::RosterWalk(eWalk& walk, const eRosterItem* first, eNotify& notify,
                                                          bool quant, uint32_t now)
{
    walk.Enter(*this, first->listSize);
    if (first->group == 1) {
        // A table of one item, which the pass reaches only while it is not
        // idle; once its handler changed the table, what the list has after
        // it is walked as the generic walk does.
        eExtender* extender = first->extender;
        if (extender != notify.sender) {
            extender->OnNotify(notify);
            if (walk.data && !notify.Answered()) [[unlikely]]
                WalkFrom(walk, size_t(first->index) + 1, notify, kDeliver);
        }
    } else {
        WalkDelivered(walk, first->group, notify, [&](size_t k, size_t& index) -> eExtender* {
            index = first[k].index;
            eExtender* extender = first[k].extender;
            return quant && first[k].IdleAt(now) ? nullptr : extender;
        });
    }
    walk.Leave();
}

// The roster's pass is here, beside the table's walks, so that each
// table's walk is inlined into it.
void eQuantRoster::Send(const std::vector<eEntity*>& entities, size_t count, uint32_t code)
{
    if (running_) {
        eExtenders::SendEach(entities, count, code);
        return;
    }
    struct eRunning {
        explicit eRunning(bool& running) : running(running) { running = true; }
        ~eRunning() { running = false; }
        bool& running;
    } running(running_);
    if (stale_ || count != count_ || code != code_)
        Build(entities, count, code);
    eNotify notify(code);
    // One frame serves every entity, as in SendEach, and one walk goes
    // from table to table.
    const xInternal::eFramePush frame(static_cast<int32_t>(code), nullptr, &notify);
    eExtenders::eWalk walk(static_cast<int32_t>(code));
    const size_t size = items_.size();
    const bool quant = code == static_cast<uint32_t>(NC_Quant::Id());
    const uint32_t now = eQuantImpl::current;
    const eRosterItem* items = items_.data();
    // From an item on, the first that is not idle: an idle extender's quant
    // would change nothing, so it is passed over, its table left unread.
    watched_ = 0;
    if (quant)
        Refresh(now);
    const auto awake = [&](size_t at) { return quant ? Awake(at) : at; };
    // The first entity whose handlers have not run yet, once something
    // changed.
    size_t next = 0;
    // The items from the one after the running table's on, up to fetched,
    // have been fetched.
    constexpr size_t kFetchAhead = 2;
    size_t fetched = 0;
    size_t at = awake(0);
    while (at < size) {
        const eRosterItem& first = items[at];
        const size_t after = at + first.group;
        // The items a few ahead are fetched meanwhile, one a step: the
        // table, which takes the walk's mark, and the extender, whose fields
        // reach past its first line. One found idle is passed over all the
        // same.
        fetched = std::max(fetched, after);
        for (const size_t until = std::min(after + kFetchAhead, size); fetched < until; ++fetched) {
            __builtin_prefetch(items[fetched].table, 1);
            __builtin_prefetch(items[fetched].extender);
            __builtin_prefetch(reinterpret_cast<const char*>(items[fetched].extender) + 64);
        }
        notify.sender = nullptr;
        notify.code = code;
        watched_ = after;
        first.table->RosterWalk(walk, &first, notify, quant, now);
        if (stale_) {
            next = size_t(first.entity) + 1;
            break;
        }
        // The next that runs, asked after the handlers, which may have woken
        // or idled one.
        at = awake(after);
    }
    // Something changed: the rest, entity by entity, reading all afresh.
    if (stale_)
        eExtenders::SendRest(entities, next, count, notify);
}

void eExtenders::Store(xIo::xSdl::eWriter& writer, bool secondGroup, const eExtenders* prototype,
                       const eExtenders* model) const
{
    for (const eExtender* extender : attached_) {
        if (!extender)
            continue;
        const uint32_t options = extender->Options();
        if ((options & eExtender::eO_NotStored) || ((options & eExtender::eO_SecondGroup) != 0) != secondGroup)
            continue;
        // A quoted name: entity blocks read extender blocks by it.
        writer << xIo::xSdl::begb << string(extender->Name());
        if ((options & eExtender::eO_NoLineBreak) == 0)
            writer << xIo::xSdl::endl;
        if (options & eExtender::eO_StoreRix)
            xRix::xService::Store(extender, writer);
        else if (const eExtenders* base = model && extender->FromModel() ? model : prototype)
            extender->Store(writer, base->Find(extender->Name()));
        else
            extender->Store(writer, nullptr);
        writer << xIo::xSdl::endb << xIo::xSdl::endl;
    }
}

void eExtenders::UpdateSynced()
{
    // A table whose extenders all sync nothing holds no block for the list.
    std::vector<eExtender*> synced;
    for (eExtender* extender : attached_)
        if (extender && !extender->marks_.syncsNothing)
            synced.push_back(extender);
    synced_.swap(synced);
    Syncs(!synced_.empty());
}

void eExtenders::SyncEach(eSyncer& syncer)
{
    // By index: the list is left alone while it is walked.
    bool learnt = false;
    for (size_t index = 0; index < synced_.size(); ++index) {
        eExtender* extender = synced_[index];
        extender->Sync(syncer);
        learnt |= extender->marks_.syncsNothing;
    }
    if (learnt)
        UpdateSynced();
}

}  // namespace xEntity
