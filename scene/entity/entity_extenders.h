#pragma once
// The extender table of one entity: the attach order (an extender's slot is
// its index there), an index by fast id, and for every notification code the
// ordered list of entries that dispatch it. The lists are built by asking
// each extender, in a registration pass, which codes it wants and where
// (entity/entity_extender.h).
//
// The table owns a reference to each of its extenders. A removal requested
// while a notification is dispatched on the table waits until the outermost
// such dispatch has ended, so that no walk meets a renumbered slot. A
// dispatch walks its code's list as it was when the dispatch began.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/string.h"
#include "io/sdl_fwd.h"
#include "scene/entity/entity_dispatch_lists.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_ns_id.h"
#include "scene/scene_api.h"

namespace xEntity {

struct eRosterItem;
class eQuantRoster;
namespace xInternal {
class eNameIndex;
}

// At most this many extenders on one entity: slot 255 means none.
constexpr size_t MAX_EXTENDERS = 255;

class SCENE_API eExtenders {
public:
    // One entry of a dispatch list, and a code's list.
    using eEntry = eDispatchLists::eEntry;
    using eList = eDispatchLists::eView;
    // One subscription to script notifications. The name is kept, so an id
    // made from a passing text stays valid.
    struct SCENE_API eScriptEntry {
        eNotifyScriptId Id() const { return {named ? name.c_str() : nullptr, id}; }

        string name;
        bool named;
        int32_t id;
        uint16_t parameter;
        uint8_t slot;
    };
    using eScriptList = std::vector<eScriptEntry>;
    // What the dispatch does with each extender it reaches.
    using eAction = void (*)(eExtender& extender, eNotify& notify);

    eExtenders() = default;
    eExtenders(const eExtenders&) = delete;
    eExtenders& operator=(const eExtenders&) = delete;
    // Releases every extender.
    ~eExtenders();

    // Attach order; a slot may be null after Replace.
    const std::vector<eExtender*>& Attached() const { return attached_; }
    // The first attached extender whose Name() is exactly name, or null.
    eExtender* Find(const char* name) const;
    // A stamp that moves on whenever the extenders of any table change (one
    // added, removed or put in another's slot, a table gone), so that
    // whoever keeps extenders found in a table can tell they may be stale:
    // while it reads as when they were found, they all still hold. Never 0.
    static uint64_t ChangeStamp() { return changeStamp_; }
    // The extender of that fast id, or null.
    eExtender* FindFast(int fastId) const
    {
        return fastId >= 0 && static_cast<size_t>(fastId) < byFastId_.size() ? byFastId_[size_t(fastId)] : nullptr;
    }
    // Starts fetching what FindFast reads beyond the table itself.
    void FetchFast() const { __builtin_prefetch(byFastId_.data()); }
    // Starts fetching the extenders that hear of a placement change while
    // the table holds them, so that they are at hand once the sender has
    // done what comes first.
    void FetchPlacement() const
    {
        // A loop whose bound is the count, with no test inside: the
        // compiler keeps its fetches.
        const uint32_t held = placementStale_ || placementSize_ > kPlacementHeld ? 0 : placementSize_;
        for (uint32_t at = 0; at < held; ++at) {
            __builtin_prefetch(placementHeld_[at]);
            __builtin_prefetch(reinterpret_cast<const char*>(placementHeld_[at]) + 64);
        }
    }
    // The dispatch list of a code; empty for a code without one.
    eList List(uint32_t code) const { return lists_.List(code); }
    // Whether the code has a list with entries; false for a code word with
    // the answered bit.
    bool Wants(uint32_t code) const
    {
        return code < 64 ? ((wanted_ >> code) & 1) != 0 : !lists_.Empty(code);
    }
    bool Built() const { return built_; }
    // Whether some NC_Quant entry is neither disabled nor passive.
    bool NeedsQuant() const;

    // Appends the extender (a slot, its fast-id entry) and, with
    // registerNow, registers it with the flags its records give. A table of
    // MAX_EXTENDERS refuses it with an error. The owner is set by the caller.
    void Add(eExtender* extender, bool registerNow);
    // Removes and releases an attached extender, then rebuilds the lists;
    // during a dispatch on this table the removal waits for its end.
    void Remove(eExtender* extender);
    // Puts the extender (or an empty slot, for null) in the place of the one
    // named name, or adds it when none is; the replaced extender is kept by
    // the caller, and no owner is set.
    void Replace(const char* name, eExtender* extender);
    // Puts made in the slot of the attached extender old as a new extender
    // (the states of its records, no script subscriptions) and releases old,
    // at the end of the outermost dispatch running on the table. Nothing for
    // an old one not attached. No owner is set.
    void Substitute(eExtender* old, eExtender* made);
    // Moves the attached extender to the slot (less than the table's size),
    // those from there to its old slot one slot later; entry states and
    // script subscriptions go with their extenders. Nothing during a
    // dispatch on the table.
    void Move(eExtender* extender, size_t slot);
    // A table for an instance: shared extenders taken over (one more
    // reference), every other one instanced, with its eExtender::FromModel
    // mark; lists built. The caller sets the owner of the non-shared ones.
    std::unique_ptr<eExtenders> Clone() const;
    // Builds every list again; entry states other than enabled survive.
    void Rebuild();

    // Hands the notification to each enabled entry of its code's list, in
    // order, skipping empty slots and the sender, until it is answered: to
    // the extender's OnNotify, or to the action.
    void Dispatch(eNotify& notify)
    {
        if (Wants(notify.code))
            DispatchList(notify);
    }
    void Dispatch(eNotify& notify, eAction action);
    // Sends each entity of the first count entries of the list that is not
    // null, in order, a notification of the code with no sender: the
    // entity's Send, for all of them at once. The list is read afresh at
    // each step, so handlers may append to it (and move it) or clear its
    // entries.
    static void SendEach(const std::vector<eEntity*>& entities, size_t count, uint32_t code);

    // Subscribes the slot: subscribers to every notification at the front,
    // others at the end, and a new subscriber to an id in front of the last
    // entry of that id; nothing when the slot has that id already.
    void SubscribeScript(const eNotifyScriptId& id, int parameter, uint8_t slot);
    // The subscribers to every notification, in order, then the entries of
    // the notification's id from the first of them on.
    void DeliverScript(eNotifyScript& notify);
    const eScriptList& ScriptList() const { return scripts_; }

    // Writes the blocks of the extenders of one store group (option
    // eO_SecondGroup clear for the first) that are stored, in attach order,
    // each under its quoted name;
    // the prototype's extender of the same name is the base of each, the
    // model's for those made from the model (eExtender::FromModel).
    void Store(xIo::xSdl::eWriter& writer, bool secondGroup, const eExtenders* prototype,
               const eExtenders* model = nullptr) const;
    // The extender's NC_Quant changes nothing while the quant clock lies in
    // [from, from + span): the scene's quant may pass it over meanwhile. One
    // extender of the table at a time: a later one takes the place.
    void QuantIdle(const eExtender* extender, uint32_t from, uint32_t span);
    // The extender's quant may change something again.
    void QuantWake(const eExtender* extender)
    {
        if (idler_ == extender && idleSpan_)
            QuantIdle(extender, 0, 0);
    }

    // Sync of every extender, in attach order. Those found to sync nothing
    // are not asked again.
    void Sync(eSyncer& syncer)
    {
        if (syncs_)
            SyncEach(syncer);
    }
    // Keeps *mirror (null: none) equal to whether Sync has anything to ask,
    // so that the owner knows it without reading the table.
    void MirrorSyncs(bool* mirror)
    {
        mirror_ = mirror;
        Syncs(syncs_);
    }

private:
    friend class eExtender;
    friend class eQuantRoster;

    struct eSaved {
        uint32_t code;
        uint8_t slot;
        uint8_t flags;
    };

    struct eWalk;
    struct eQuantList;

    // The dispatch of a code that has a list.
    void DispatchList(eNotify& notify);
    // The outermost walk running on the table, or null.
    eWalk* Outermost() const;
    // Puts the extender (or an empty slot) in the slot; the lists rebuilt.
    void PutAt(size_t slot, eExtender* extender);
    // The walk of a dispatch whose frame is pushed, over the list of the
    // notification's code (which has one).
    template <class Action>
    void Walk(eNotify& notify, Action&& action);
    // The rest of a walk, from the entry at index on.
    template <class Action>
    void WalkFrom(eWalk& walk, size_t index, eNotify& notify, Action&& action);
    // Before a list or an entry's state changes: every running dispatch on
    // the table goes on over a copy of its list as it was, and the quant's
    // list of extenders is made again before its next use.
    void Unshare();
    // The walk over extenders known while nothing changes, the k-th of
    // size given by at(k, index) (null: passed over) with the index of its
    // entry; once the table changes, the rest over the copy of the list.
    template <class At>
    void WalkDelivered(eWalk& walk, size_t size, eNotify& notify, At&& at);
    // The quant of one entity's table, which takes NC_Quant: its extenders
    // straight from the quant's list while nothing changes, the rest of the
    // walk as a generic one once something does.
    void QuantWalk(eNotify& notify);
    // The dispatch of NC_Placement (which has a list): its extenders
    // straight from the table while it holds them and nothing changes, the
    // rest of the walk as a generic one once something does.
    void PlacementWalk(eNotify& notify);
    // A pass of SendEach, the notification's frame pushed: of NC_Quant, or
    // of any other code.
    template <bool kQuant>
    static void SendPass(const std::vector<eEntity*>& entities, size_t first, size_t count, eNotify& notify);
    // The pass of the notification's code from the entity at first on, its
    // frame pushed.
    static void SendRest(const std::vector<eEntity*>& entities, size_t first, size_t count, eNotify& notify);
    // The items of the code's delivered extenders (the code has a list),
    // appended for the entity at that place of the quant.
    void AppendRoster(std::vector<eRosterItem>& items, uint32_t entity, uint32_t code);
    // The walk of the table's items from first on, as the quant's walk goes:
    // straight over the items while nothing changes, the rest over the copy
    // of the list once the table changes.
    // With quant, the idle extenders are passed over. The walk is the
    // pass's, linked to the table meanwhile.
    void RosterWalk(eWalk& walk, const eRosterItem* first, eNotify& notify, bool quant, uint32_t now);
    // The scene's quant lists are made again before their next pass.
    static void QuantListsChanged();
    // The quant's extenders found again, after the lists changed.
    void MakeQuantList();
    // The extenders of the code's list that a walk delivers to (enabled
    // entries of attached extenders), in order, each with the index of its
    // entry: the first capacity of them written, their count given back.
    uint32_t Delivered(uint32_t code, eExtender** extenders, uint8_t* indices, uint32_t capacity) const;
    // The extenders that hear of a placement change found again, after the
    // lists changed.
    void MakePlacementList();
    // The codes below 64 whose lists have entries, after the lists changed.
    void UpdateWanted();
    // The registration pass of one slot: plain records (neither before nor
    // after a name) or the others.
    void Register(size_t slot, bool plain);
    // Rebuild, the slot removed (none: -1) taken out of the saved states.
    void Rebuild(int removedSlot);
    // Builds every list again, then gives the entries of the saved slots
    // their states.
    void Rebuild(const std::vector<eSaved>& saved);
    void Detach(eExtender* extender, size_t slot);
    // The attached extenders not known to sync nothing, in attach order,
    // after the attach order or such knowledge changed.
    void UpdateSynced();
    void SyncEach(eSyncer& syncer);
    void Syncs(bool on)
    {
        syncs_ = on;
        if (mirror_)
            *mirror_ = on;
    }
    // Forgets the slot's script subscriptions; with renumber, the slots
    // behind it move down by one.
    void DropScripts(size_t slot, bool renumber);
    // The index of the extender's entry in the code's list, or -1.
    int IndexOf(const eExtender* extender, int code) const;
    // The state of the extender's entry in the code's list, or null.
    const uint8_t* StateOf(const eExtender* extender, int code) const;
    // Sets or clears the disabled bit of the extender's entry for the code,
    // when it has one.
    void SetDisabled(const eExtender* extender, int code, bool disabled);

    // How many of the quant's extenders the table holds itself.
    static constexpr uint32_t kQuantHeld = 2;
    // How many of the extenders that hear of a placement change the table
    // holds itself: more, and their dispatch walks the list.
    static constexpr uint32_t kPlacementHeld = 3;

    // What every dispatch reads comes first, what the quant reads first of
    // all (64 bytes).
    uint64_t wanted_ = 0;
    // See ChangeStamp.
    static uint64_t changeStamp_;
    // The innermost walk running on the table, or null.
    eWalk* running_ = nullptr;
    // The extender whose quant is idle (QuantIdle), while idleSpan_ is not 0.
    const eExtender* idler_ = nullptr;
    uint32_t idleFrom_ = 0;
    uint32_t idleSpan_ = 0;
    // The scene quant's list that holds the table's items from rosterAt_ on,
    // or null.
    eQuantRoster* roster_ = nullptr;
    uint32_t rosterAt_ = 0;
    // The extenders that the NC_Quant entries deliver to, in order (those of
    // disabled entries and empty slots left out), each with the index of
    // its entry: here while they are kQuantHeld at the most, else in
    // quant_'s block. Found again before the quant that follows a change of
    // the lists.
    eExtender* quantHeld_[kQuantHeld] = {};
    eQuantList* quant_ = nullptr;
    uint8_t quantHeldIndices_[kQuantHeld] = {};
    uint8_t quantSize_ = 0;
    // The size of the NC_Quant list.
    uint8_t quantEntries_ = 0;
    bool quantStale_ = true;
    // The extenders that the NC_Placement entries deliver to, in order,
    // each with the index of its entry, while they are kPlacementHeld at
    // the most (placementSize_ is more when they are not held: the generic
    // walk serves). Found again before the placement dispatch that follows
    // a change of the lists, as the quant's are.
    eExtender* placementHeld_[kPlacementHeld] = {};
    uint8_t placementHeldIndices_[kPlacementHeld] = {};
    uint8_t placementSize_ = 0;
    // The size of the NC_Placement list.
    uint8_t placementEntries_ = 0;
    bool placementStale_ = true;
    // Whether synced_ has entries: kept beside what every dispatch touches,
    // so that the checksum of an entity whose extenders feed nothing reads
    // no line the quant has not just read.
    bool syncs_ = false;
    bool built_ = false;
    std::vector<eExtender*> attached_;
    // The slots by name, while they are those of the table it was made
    // from (a prototype's, shared by its clones), or null: Find then asks
    // each extender. Dropped by every change of a slot; a prototype makes
    // one when it is first cloned. Beside the slots, which a look-up reads
    // next.
    mutable std::shared_ptr<const xInternal::eNameIndex> names_;
    eDispatchLists lists_;
    // What Sync asks: the attached extenders, but those known to feed nothing.
    std::vector<eExtender*> synced_;
    bool* mirror_ = nullptr;
    std::vector<eExtender*> byFastId_;
    eScriptList scripts_;
};

}  // namespace xEntity
