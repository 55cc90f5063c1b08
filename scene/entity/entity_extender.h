#pragma once
// Extenders: the behaviour attached to an entity (a state machine, an order
// executor, health ...). A class registers a factory under a name
// (entity/entity_extender_registry.h); an entity holds its extenders in an
// eExtenders table (entity/entity_extenders.h).
//
// An extender declares the notifications it wants in OnNotify, which is
// called with the code word NOTIFY_REGISTER for that; the same tests then
// tell which notification arrived:
//
//     void eHealth::OnNotify(xEntity::eNotify& n)
//     {
//         if (Notify<xEntity::NC_Quant>())                        // plain: in attach order
//             Regenerate();
//         else if (NotifyBefore<xEntity::NC_Destroy>("chassis"))  // ahead of the chassis
//             DropLoot();
//         else if (NotifyFirst<xEntity::NC_GetMass>())            // ahead of everybody
//             static_cast<xEntity::NC_GetMass&>(n).Add(mass);
//     }
#include <cstdint>

#include "base/extensible_enum.h"
#include "loombase/resource.h"
#include "rix/server.h"
#include "scene/entity/entity_ids.h"
#include "scene/entity/entity_notify.h"
#include "scene/entity/entity_ns_id.h"
#include "scene/scene_api.h"

class eSyncer;

namespace xEntity {

class eEntity;
class eExtenders;
class eNotifyScript;

namespace xInternal {
// The code of the top dispatch frame, -1 when it is no dispatch: the first
// thing each Notify test below compares with. Kept by the frames alone.
SCENE_API extern int32_t dispatching;
}  // namespace xInternal

// The states a registration gives its entry.
enum eNotifyFlags : uint8_t {
    eNF_Enabled = 0,
    // Registered, but skipped by the dispatch until enabled.
    eNF_Disabled = 1,
    // Dispatched, without making the entity need the code (quant use).
    eNF_Passive = 2,
};

class SCENE_API eExtender : public xRix::eServer, public eResourceShared {
public:
    // Option bits.
    enum : uint32_t {
        eO_Fixed = 1,          // belongs in the prototype; an instance's file cannot add it
        eO_Shared = 2,         // instances share the prototype's object
        eO_StoreRix = 4,       // stored through reflection instead of Store and Load
        eO_NotStored = 8,
        eO_SecondGroup = 16,   // stored in the second group of blocks
        eO_NoLineBreak = 32,   // no line break after the block name
    };

    eExtender() = default;
    // Copies the slot and the owner; attaching the copy sets new ones.
    eExtender(const eExtender&) = default;
    eExtender& operator=(const eExtender&) = default;
    ~eExtender() override;

    // Option bits; the base is fixed.
    virtual uint32_t Options() const { return eO_Fixed; }
    // The class's fast id (FastId below), or -1 for none.
    virtual int GetFastId() const { return -1; }
    // The name the extender is found by in its entity.
    virtual const char* Name() const = 0;
    // The registration name: for a hierarchical extender the base name, a
    // '.' and the sub-name; otherwise Name().
    virtual const char* FullName() const { return Name(); }
    // A script notification arrived; nothing in the base.
    virtual void OnNotifyScript(eNotifyScript& notify, int parameter) {}
    // A notification arrived, or the registration pass or the owner-set
    // code; nothing in the base.
    virtual void OnNotify(eNotify& notify) {}
    // Synchronisation: an extender whose state peers compare feeds it
    // here, in a fixed order (its override is public). The base feeds
    // nothing and is private, so that only a class that syncs nothing ever
    // reaches it: the table then leaves the extender out of the gathering.

    eExtender* GetInstance(unsigned long key) const { return static_cast<eExtender*>(GetInstance_(key)); }

    // The slot in the owner's attach order; none until attached.
    eSlotId Id() const { return slot_; }
    eEntity* Owner() const { return owner_; }
    // Stores the owner, then tells the extender with NOTIFY_OWNER_SET.
    void SetOwner(eEntity* owner);

    // Registration (the codes of the notification classes): true when the
    // notification being dispatched is N; during the registration pass they
    // record the wish and give false. Flags: the entry's first state. While
    // another code is dispatched they answer false at once: only a frame of
    // no code (-1) records.
    template <class N>
    bool Notify(uint8_t flags = eNF_Enabled)
    {
        return xInternal::dispatching == N::Id() || (xInternal::dispatching < 0 && Notify(N::Id(), flags));
    }
    // At the front of the list.
    template <class N>
    bool NotifyFirst(uint8_t flags = eNF_Enabled)
    {
        return xInternal::dispatching == N::Id() || (xInternal::dispatching < 0 && NotifyFirst(N::Id(), flags));
    }
    // In front of the named extender's entry; at the end when it has none.
    template <class N>
    bool NotifyBefore(const char* name, uint8_t flags = eNF_Enabled)
    {
        return xInternal::dispatching == N::Id() || (xInternal::dispatching < 0 && NotifyBefore(N::Id(), name, flags));
    }
    // Right behind the named extender's entry; at the front when it has none.
    template <class N>
    bool NotifyAfter(const char* name, uint8_t flags = eNF_Enabled)
    {
        return xInternal::dispatching == N::Id() || (xInternal::dispatching < 0 && NotifyAfter(N::Id(), name, flags));
    }

    // Clears (enable) or sets the disabled bit of this extender's entry for
    // the code; the passive bit stays. Nothing when there is no entry.
    void NotifyEnable(int code, bool enable);
    // Whether this extender has an entry for the code that is not disabled.
    bool NotifyEnabled(int code) const;
    template <class N>
    void NotifyEnable(bool enable)
    {
        NotifyEnable(N::Id(), enable);
    }
    template <class N>
    bool NotifyEnabled() const
    {
        return NotifyEnabled(N::Id());
    }

    // Subscribes to the script notifications of the id ({null, -1}: every
    // one); OnNotifyScript receives the parameter's low 16 bits, read as an
    // unsigned number. A second subscription to the same id is ignored.
    // Nothing before the extender is attached.
    void NotifyScript(const eNotifyScriptId& id, int parameter);

    // Enables or disables the NC_Quant entry; a real change lets the owner
    // recompute its quant use.
    void QuantUse(bool on);
    // With an enabled NC_Quant entry and an owner that uses no quant yet:
    // the owner recomputes its quant use.
    void UpdateQuantUse();

    // Whether the extender was made from the prototype whose look its owner
    // wears (a re-skin) instead of the owner's own prototype: its stored
    // block then differs from that one's. A copy is not; the instance that a
    // table's clone makes of it is (eExtenders::Clone).
    bool FromModel() const { return marks_.fromModel; }
    void FromModel(bool on) { marks_.fromModel = on; }

    // A new extender of the first factory whose name equals name without
    // regard to case, or null.
    static eExtender* Create(const char* name);
    // Every auto-create entry whose test accepts the entity: the entity
    // creates the extender of that name.
    static void AutoCreate(eEntity* entity);

private:
    friend class eExtenders;

    // Marks the extender as one that syncs nothing; no override calls it.
    virtual void Sync(eSyncer& syncer);

    bool Notify(int code, uint8_t flags);
    bool NotifyFirst(int code, uint8_t flags);
    bool NotifyBefore(int code, const char* name, uint8_t flags);
    bool NotifyAfter(int code, const char* name, uint8_t flags);
    // The entry's flags in the owner's list for the code, or null.
    const uint8_t* Entry(int code) const;

    eSlotId slot_;
    // Marks of this object alone, which a copy learns afresh: whether the
    // base Sync was reached (the class feeds nothing, and a copy's class may
    // be another), and whether it was made from a model (FromModel).
    struct eMarks {
        eMarks() = default;
        eMarks(const eMarks&) {}
        eMarks& operator=(const eMarks&) { return *this; }
        bool syncsNothing = false;
        bool fromModel = false;
    } marks_;
    eEntity* owner_ = nullptr;
};

// The next fast id, for a class that wants to be found quickly. The class
// draws its id once, in its own .cpp:
//
//     int eHealth::FastId() { static const int id = xEntity::NextFastId(); return id; }
//     int eHealth::GetFastId() const { return FastId(); }
SCENE_API int NextFastId();

}  // namespace xEntity

// The counter of fast ids, shared by every library.
EXTENSIBLE_ENUM_DECLARE(SCENE_API, xEntity::eExtender, 0);
