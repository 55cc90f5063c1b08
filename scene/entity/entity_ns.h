#pragma once
// Script notifications: named events about an entity ("spawn", "contact",
// "order_end", or a custom name) that carry named, typed values to the
// extenders that subscribed to the name. A notification lives on the stack
// of the code that raises it: constructed with an entity it is armed, and
// it is delivered at the latest when it is destroyed. While it exists it is
// the current notification scripts look at.
//
//     {
//         xEntity::NS_OverlapBegin overlap(entity);   // armed
//         overlap.effector.data = other;
//         ...                                         // Current() is overlap
//     }                                               // delivered here
//
//     xEntity::NS_Spawn spawn(entity);
//     spawn.Send();                                   // now, and never again
//
// Classes register by name (entity/entity_ns_classes.h); values by name
// (entity/entity_ns_value.h); the alive list is the scene extender
// "notify_script_stack" (entity/entity_ns_stack.h).
#include <cstdint>
#include <memory>
#include <span>

#include "base/intrusive_registrator.h"
#include "io/sdl_fwd.h"
#include "rix/server.h"
#include "scene/entity/entity_ns_id.h"
#include "scene/scene_api.h"

namespace xEntity {

class eEntity;
class eNotifyScript;

}  // namespace xEntity

// The registry of script-notification classes, defined in scene/library.cpp.
INTRUSIVE_REGISTRY_DECLARE(SCENE_API, eIntrusiveRegInfo<xEntity::eNotifyScript, xEntity::eNotifyScriptId>,
                           xEntity::eNotifyScript);

namespace xEntity {

class SCENE_API eNotifyScript : public xRix::eServer, public eIR_Item<eNotifyScript, eNotifyScriptId> {
public:
    class eValue;
    struct eSearch;
    using eInfo = eIntrusiveRegInfo<eNotifyScript, eNotifyScriptId>;

    // No entity, not armed; appended to the alive list.
    eNotifyScript();
    // Armed when the entity is not null; appended to the alive list.
    explicit eNotifyScript(eEntity* entity);
    // The entity, user data and frozen state; never armed and never listed,
    // so a copy is not delivered a second time.
    eNotifyScript(const eNotifyScript& other);
    eNotifyScript& operator=(const eNotifyScript&) = delete;
    // Leaves the alive list. Delivery belongs to the concrete class's
    // destructor (OnDestroy), which still sees the whole object.
    ~eNotifyScript() override;

    // The notification's name.
    const char* RIX_Name() const override;

    virtual void OnFrozen() {}
    // After loading.
    virtual void Update() {}
    // Console lines: the class with its frozen mark, then the entity.
    virtual void Dump() const;
    // Member look-up; none in the base.
    virtual bool Search(eSearch& search);
    // The class name, the entity reference, a line end, the members.
    virtual void Store(xIo::xSdl::eWriter& writer) const;
    // The entity reference, then a member per block; Update at the end.
    virtual void Load(xIo::xSdl::eReader& reader);
    // A new object of the same class, without entity.
    virtual eNotifyScript* NewObject() const = 0;
    // Entity, user data and frozen state into the target.
    virtual void CopyTo(eNotifyScript& target) const;
    virtual void StoreMembers(xIo::xSdl::eWriter& writer) const {}
    // Reads the member of the current block (the reader stands on its
    // name); false when no member has that name.
    virtual bool LoadMember(xIo::xSdl::eReader& reader) { return false; }

    eEntity* Entity() const { return entity_; }
    void Entity(eEntity* entity) { entity_ = entity; }
    uint16_t UserData() const { return userData_; }
    // Keeps the low 16 bits.
    void UserData(unsigned long data) { userData_ = static_cast<uint16_t>(data); }
    bool Frozen() const { return frozen_; }
    // A change calls OnFrozen.
    void Frozen(bool frozen);
    // Armed: it will be delivered when destroyed.
    bool Pending() const { return pending_; }

    // Delivers now to the subscribers of the entity; disarms.
    void Send();
    // Disarms: destruction delivers nothing.
    void NoSend();

    // A new object of this class with this one's entity, data and members;
    // the caller owns it.
    std::unique_ptr<eNotifyScript> GetCopy() const;
    void CopyFrom(const eNotifyScript& other) { other.CopyTo(*this); }

    // False for the null notification, and with flags bit 0 for one without
    // entity. Scripts ask before they use the current notification.
    bool IsValidFor(const char* name, int flags) const;
    bool IsValidForRixCall(int flags) const;

    // Reads the member of that name and type into value; false, with a
    // warning, when no member answers (entity/entity_ns_value.h).
    template <class T>
    bool GetMember(const char* name, T& value);
    // Gives the member of that name and type the value; a custom
    // notification without it adopts it. False, with a warning, when no
    // member takes it.
    template <class T>
    bool SetMember(const char* name, const T& value);
    // The same with a value box of any value class, named by its name.
    bool SetMember(std::unique_ptr<eValue> box);

    // The newest alive notification, or the null one.
    static eNotifyScript& Current();
    // The notification that stands for none: no entity, never listed.
    static eNotifyScript& Null();
    // The next notification from the reader: a registered class by its
    // identifier, a custom one by its string; the object loads itself.
    // Null, after the error, for an unknown class.
    static std::unique_ptr<eNotifyScript> Create(xIo::xSdl::eReader& reader);

protected:
    struct eUnlisted {};
    // The null notification's constructor: never listed.
    explicit eNotifyScript(eUnlisted) {}

    // For every concrete destructor: delivers when still armed.
    void OnDestroy();

    using eMembers = std::span<eValue* const>;
    // What the classes with member values do with them.
    bool NSM_Search(eMembers members, eSearch& search);
    void NSM_Store(eMembers members, xIo::xSdl::eWriter& writer) const;
    bool NSM_Load(eMembers members, xIo::xSdl::eReader& reader);
    void NSM_Copy(eMembers members, eNotifyScript& target) const;
    void NSM_Update(eMembers members);
    void NSM_RIX_Handle(eMembers members);

    // Search through Search, with the warning when nobody answers.
    bool Access(eSearch& search);
    // The entity reference: what Store and Load begin with.
    void StoreEntity(xIo::xSdl::eWriter& writer) const;
    void LoadEntity(xIo::xSdl::eReader& reader);

private:
    // Delivery to the entity's subscribers, when it has any.
    void Deliver();

    eEntity* entity_ = nullptr;
    uint16_t userData_ = 0;
    bool frozen_ = false;
    bool pending_ = false;
};

}  // namespace xEntity
