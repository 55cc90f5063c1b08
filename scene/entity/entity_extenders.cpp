// The extender table: attaching, removing, replacing, cloning, and the walks
// over the extenders.
#include "scene/entity/entity_extenders.h"

#include <algorithm>
#include <cstring>

#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_writer.h"
#include "rix/service.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_ns.h"
#include "scene/entity/internal/entity_frames.h"

namespace xEntity {
namespace {

constexpr char kFile[] = "entity_extenders";
constexpr xDebug::eWhere kTooMany{kFile, 116};

bool SameName(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

// Holds the table's pending-removal list for one dispatch and, when the
// dispatch ends, hands its removals to the dispatch around it on the same
// table or carries them out.
class ePendingScope {
public:
    ePendingScope(std::vector<eExtender*>*& pending, std::vector<eExtender*>& mine, eExtenders& table)
        : pending_(pending), outer_(pending), mine_(mine), table_(table)
    {
        mine_.clear();
        pending_ = &mine_;
    }
    ~ePendingScope()
    {
        pending_ = outer_;
        if (mine_.empty())
            return;
        std::vector<eExtender*> removals;
        removals.swap(mine_);
        if (outer_) {
            outer_->insert(outer_->end(), removals.begin(), removals.end());
            return;
        }
        for (eExtender* extender : removals)
            table_.Remove(extender);
    }
    ePendingScope(const ePendingScope&) = delete;
    ePendingScope& operator=(const ePendingScope&) = delete;

private:
    std::vector<eExtender*>*& pending_;
    std::vector<eExtender*>* outer_;
    std::vector<eExtender*>& mine_;
    eExtenders& table_;
};

}  // namespace

eExtenders::~eExtenders()
{
    std::vector<eExtender*> attached;
    attached.swap(attached_);
    byFastId_.clear();
    for (eExtender* extender : attached)
        ReleaseReference(extender);
}

eExtender* eExtenders::Find(const char* name) const
{
    for (eExtender* extender : attached_)
        if (extender && SameName(extender->Name(), name))
            return extender;
    return nullptr;
}

eExtender* eExtenders::FindFast(int fastId) const
{
    return fastId >= 0 && static_cast<size_t>(fastId) < byFastId_.size() ? byFastId_[fastId] : nullptr;
}

bool eExtenders::NeedsQuant() const
{
    const eList* list = List(static_cast<uint32_t>(NC_Quant::Id()));
    if (!list)
        return false;
    for (const eEntry& entry : *list)
        if (entry.flags == 0)
            return true;
    return false;
}

eExtenders::eList& eExtenders::ListFor(uint32_t code)
{
    if (code >= lists_.size())
        lists_.resize(static_cast<size_t>(code) + 1);
    return lists_[code];
}

uint8_t* eExtenders::StateOf(const eExtender* extender, int code)
{
    if (code < 0 || static_cast<size_t>(code) >= lists_.size())
        return nullptr;
    for (eEntry& entry : lists_[code])
        if (entry.slot < attached_.size() && attached_[entry.slot] == extender)
            return &entry.flags;
    return nullptr;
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
    extender->slot_ = eSlotId(static_cast<uint8_t>(slot));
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
        for (eList& list : lists_)
            std::erase_if(list, [slot](const eEntry& entry) { return entry.slot == slot; });
        Detach(extender, slot);
        extender->slot_.Reset();
        throw;
    }
}

void eExtenders::Detach(eExtender* extender, size_t slot)
{
    const int fastId = extender->GetFastId();
    if (fastId >= 0 && static_cast<size_t>(fastId) < byFastId_.size() && byFastId_[fastId] == extender)
        byFastId_[fastId] = nullptr;
    for (size_t later = slot + 1; later < attached_.size(); ++later)
        if (attached_[later])
            attached_[later]->slot_ = eSlotId(static_cast<uint8_t>(later - 1));
    attached_.erase(attached_.begin() + static_cast<std::ptrdiff_t>(slot));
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
    // The walk runs on a copy: subscriptions made by the handlers count from
    // the next delivery, and removals wait for its end.
    const eScriptList list = scripts_;
    std::vector<eExtender*> removals;
    ePendingScope pending(pending_, removals, *this);
    const auto call = [&](const eScriptEntry& entry) {
        if (entry.slot < attached_.size() && attached_[entry.slot])
            attached_[entry.slot]->OnNotifyScript(notify, entry.parameter);
    };
    size_t index = 0;
    for (; index < list.size() && list[index].Id().Every(); ++index)
        call(list[index]);
    const eNotifyScriptId id = notify.IR_Id();
    while (index < list.size() && !(list[index].Id() == id))
        ++index;
    for (; index < list.size() && list[index].Id() == id; ++index)
        call(list[index]);
}

void eExtenders::Remove(eExtender* extender)
{
    const auto found = std::find(attached_.begin(), attached_.end(), extender);
    if (!extender || found == attached_.end())
        return;
    if (pending_) {
        pending_->push_back(extender);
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
    const size_t slot = static_cast<size_t>(std::find(attached_.begin(), attached_.end(), old) - attached_.begin());
    const int oldFast = old->GetFastId();
    if (oldFast >= 0 && static_cast<size_t>(oldFast) < byFastId_.size() && byFastId_[oldFast] == old)
        byFastId_[oldFast] = nullptr;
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
    DropScripts(slot, false);
    Rebuild(-1);
}

std::unique_ptr<eExtenders> eExtenders::Clone() const
{
    auto clone = std::make_unique<eExtenders>();
    clone->byFastId_.assign(byFastId_.size(), nullptr);
    for (eExtender* extender : attached_) {
        if (!extender)
            continue;
        eExtender* taken = nullptr;
        if (extender->Options() & eExtender::eO_Shared) {
            extender->AddReference();
            taken = extender;
        } else {
            taken = extender->GetInstance(1);
        }
        if (taken)
            clone->Add(taken, false);
    }
    clone->Rebuild(-1);
    return clone;
}

void eExtenders::Rebuild() { Rebuild(-1); }

void eExtenders::Rebuild(int removedSlot)
{
    std::vector<eSaved> saved;
    for (size_t code = 0; code < lists_.size(); ++code)
        for (const eEntry& entry : lists_[code]) {
            if (entry.flags == 0 || entry.slot == removedSlot)
                continue;
            // A removal lowered the slots behind the removed one.
            const int slot = removedSlot >= 0 && entry.slot > removedSlot ? entry.slot - 1 : entry.slot;
            saved.push_back({static_cast<uint32_t>(code), static_cast<uint8_t>(slot), entry.flags});
        }
    for (eList& list : lists_)
        list.clear();
    for (size_t slot = 0; slot < attached_.size(); ++slot)
        Register(slot, true);
    for (size_t slot = 0; slot < attached_.size(); ++slot)
        Register(slot, false);
    for (const eSaved& state : saved) {
        if (state.code >= lists_.size())
            continue;
        for (eEntry& entry : lists_[state.code])
            if (entry.slot == state.slot) {
                entry.flags = state.flags;
                break;
            }
    }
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
        eList& list = ListFor(static_cast<uint32_t>(record.code));
        const char* target = record.before ? record.before : record.after;
        auto at = list.end();
        if (record.first) {
            at = list.begin();
        } else if (target) {
            const eExtender* named = Find(target);
            const auto hit = std::find_if(list.begin(), list.end(), [&](const eEntry& e) {
                return named && e.slot < attached_.size() && attached_[e.slot] == named;
            });
            if (record.before)
                at = hit;
            else
                at = hit == list.end() ? list.begin() : hit + 1;
        }
        list.insert(at, entry);
    }
}

void eExtenders::Dispatch(eNotify& notify, eAction action)
{
    const uint32_t code = notify.code;
    if (code >= lists_.size() || lists_[code].empty())
        return;
    xInternal::eFramePush push(static_cast<int32_t>(code), nullptr, &notify);
    xInternal::eFrame& frame = push.Frame();
    // The walk runs on a copy: registrations and state changes made by the
    // handlers count from the next dispatch on.
    frame.list = lists_[code];
    ePendingScope pending(pending_, frame.pending, *this);
    for (const eEntry& entry : frame.list) {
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

void eExtenders::Store(xIo::xSdl::eWriter& writer, bool secondGroup, const eExtenders* prototype) const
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
        else
            extender->Store(writer, prototype ? prototype->Find(extender->Name()) : nullptr);
        writer << xIo::xSdl::endb << xIo::xSdl::endl;
    }
}

void eExtenders::Sync(eSyncer& syncer)
{
    for (eExtender* extender : attached_)
        if (extender)
            extender->Sync(syncer);
}

}  // namespace xEntity
