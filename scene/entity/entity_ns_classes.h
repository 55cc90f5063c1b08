#pragma once
// The script-notification classes of this library, registered by name in
// this order: "animation_end", "contact", "order_end", "spawn", "texmod",
// "ground_hit", "entity", "grounded", "overlap_begin", "overlap_end",
// "ik_begin", "ik_end". A class's id number is its position in the
// registry, from 0.
//
//     xEntity::NS_IKBegin ik(entity);
//     ik.bone.data = eTag("turret");
//     ik.speed.data = 2;
//     ik.Send();
#include <array>

#include "scene/entity/entity_ns.h"
#include "scene/entity/entity_ns_value.h"
#include "scene/scene_api.h"

namespace xEntity {

// What a registered class shares: its record, its id, a new object, and
// the walks over the member values that Self lists in Members().
template <class Self, class Base = eNotifyScript>
class eNotifyScriptOf : public Base {
public:
    using Base::Base;

    const eNotifyScript::eInfo* IR_Info() const override { return &Self::ir_info; }
    eNotifyScriptId IR_Id() const override { return Self::ir_info.key; }
    eNotifyScript* NewObject() const override { return new Self; }

    void RIX_Handle() override { this->NSM_RIX_Handle(Self::Members(Me())); }
    void Update() override { this->NSM_Update(Self::Members(Me())); }
    bool Search(eNotifyScript::eSearch& search) override { return this->NSM_Search(Self::Members(Me()), search); }
    void StoreMembers(xIo::xSdl::eWriter& writer) const override
    {
        this->NSM_Store(Self::Members(Me()), writer);
    }
    bool LoadMember(xIo::xSdl::eReader& reader) override { return this->NSM_Load(Self::Members(Me()), reader); }
    void CopyTo(eNotifyScript& target) const override
    {
        eNotifyScript::CopyTo(target);
        this->NSM_Copy(Self::Members(Me()), target);
    }

    // No members, unless Self lists its own.
    static std::array<eNotifyScript::eValue*, 0> Members(const Self&) { return {}; }

private:
    // The walks do not change the members' list, only what they hold.
    Self& Me() const { return const_cast<Self&>(static_cast<const Self&>(*this)); }
};

// Every class: a default constructor and one that arms it for an entity;
// its destructor delivers it when it is still armed.
#define XENTITY_NOTIFY_SCRIPT_CLASS(T)                            \
public:                                                           \
    T() = default;                                                \
    explicit T(eEntity* entity) : eNotifyScriptOf(entity) {}      \
    T(const T&) = default;                                        \
    ~T() override { this->OnDestroy(); }                          \
    static const eNotifyScript::eInfo ir_info

// An animation ended or looped: "name" is its tag, "event" the event id it
// was started with.
class SCENE_API NS_AnimationEnd final : public eNotifyScriptOf<NS_AnimationEnd> {
    XENTITY_NOTIFY_SCRIPT_CLASS(NS_AnimationEnd);
    static std::array<eValue*, 2> Members(NS_AnimationEnd& self) { return {&self.event, &self.name}; }
    NSV_name name;
    NSV_anievent event;
};

// Another entity ("effector") struck the entity's "volume" at "position",
// closing at "speed" along the contact; "normal" points from the effector
// into the entity and "direction" back out. Scripts see the position, the
// volume, the effector and the speed.
class SCENE_API NS_Contact final : public eNotifyScriptOf<NS_Contact> {
    XENTITY_NOTIFY_SCRIPT_CLASS(NS_Contact);
    static std::array<eValue*, 6> Members(NS_Contact& self)
    {
        return {&self.normal, &self.direction, &self.position, &self.volume, &self.effector, &self.speed};
    }
    void RIX_Handle() override;
    // A key no value has is skipped; a vector or speed that is no finite
    // number is an error naming the file and line.
    bool LoadMember(xIo::xSdl::eReader& reader) override;
    // The volume is found again; a copy kept without references lets the
    // effector go.
    void OnFrozen() override;
    NSV_speed speed;
    NSV_effector effector;
    NSV_volume volume;
    NSV_position position;
    NSV_Simple<Vec3> direction{"direction", Vec3(0, 0, 1)};
    NSV_Simple<Vec3> normal{"normal", Vec3(0, 0, 0)};
};

// An order ended; "name" is the order's name.
class SCENE_API NS_OrderEnd final : public eNotifyScriptOf<NS_OrderEnd> {
    XENTITY_NOTIFY_SCRIPT_CLASS(NS_OrderEnd);
    static std::array<eValue*, 1> Members(NS_OrderEnd& self) { return {&self.name}; }
    NSV_Simple<string> name{"name", string()};
};

// Raised at the end of every spawn.
class SCENE_API NS_Spawn final : public eNotifyScriptOf<NS_Spawn> {
    XENTITY_NOTIFY_SCRIPT_CLASS(NS_Spawn);
};

class SCENE_API NS_TexMod final : public eNotifyScriptOf<NS_TexMod> {
    XENTITY_NOTIFY_SCRIPT_CLASS(NS_TexMod);
};

// Something of the entity hit the ground: the volume that hit, whether the
// ground was water, and the speed of the hit.
class SCENE_API NS_GroundHit final : public eNotifyScriptOf<NS_GroundHit> {
    XENTITY_NOTIFY_SCRIPT_CLASS(NS_GroundHit);
    static std::array<eValue*, 3> Members(NS_GroundHit& self) { return {&self.volume, &self.water, &self.speed}; }
    // A key no value has is skipped; a speed that is no finite number is an
    // error naming the file and line.
    bool LoadMember(xIo::xSdl::eReader& reader) override;
    // The volume is found again when the notification is kept.
    void OnFrozen() override { volume.Update(*this); }
    NSV_volume volume;
    NSV_Simple<bool> water{"water", false};
    NSV_speed speed;
};

// What the land tells of an entity.
class SCENE_API NS_Land : public eNotifyScript {
public:
    NS_Land() = default;
    explicit NS_Land(eEntity* entity) : eNotifyScript(entity) {}
    NS_Land(const NS_Land&) = default;
};

// An entity ("effector") hit the land at "position"; raised for the land's
// entity.
class SCENE_API NS_Land_Entity final : public eNotifyScriptOf<NS_Land_Entity, NS_Land> {
    XENTITY_NOTIFY_SCRIPT_CLASS(NS_Land_Entity);
    static std::array<eValue*, 2> Members(NS_Land_Entity& self) { return {&self.position, &self.effector}; }
    // A key no value has is skipped; a position that is no finite point is
    // an error naming the file and line.
    bool LoadMember(xIo::xSdl::eReader& reader) override;
    NSV_position position;
    NSV_effector effector;
};

// The entity is on the ground ("on") or left it.
class SCENE_API NS_Grounded final : public eNotifyScriptOf<NS_Grounded> {
    XENTITY_NOTIFY_SCRIPT_CLASS(NS_Grounded);
    static std::array<eValue*, 1> Members(NS_Grounded& self) { return {&self.on}; }
    // A key no value has is skipped.
    bool LoadMember(xIo::xSdl::eReader& reader) override;
    // Scripts see nothing of its own.
    void RIX_Handle() override {}
    NSV_on on;
};

// An entity entered a volume; "effector" is the entity that caused it.
class SCENE_API NS_OverlapBegin final : public eNotifyScriptOf<NS_OverlapBegin> {
    XENTITY_NOTIFY_SCRIPT_CLASS(NS_OverlapBegin);
    static std::array<eValue*, 1> Members(NS_OverlapBegin& self) { return {&self.effector}; }
    NSV_effector effector;
};

class SCENE_API NS_OverlapEnd final : public eNotifyScriptOf<NS_OverlapEnd> {
    XENTITY_NOTIFY_SCRIPT_CLASS(NS_OverlapEnd);
};

// A bone began to follow its target, at "speed".
class SCENE_API NS_IKBegin final : public eNotifyScriptOf<NS_IKBegin> {
    XENTITY_NOTIFY_SCRIPT_CLASS(NS_IKBegin);
    static std::array<eValue*, 2> Members(NS_IKBegin& self) { return {&self.bone, &self.speed}; }
    NSV_Simple<eTag> bone{"bone", eTag()};
    NSV_Simple<float> speed{"speed", 0.0f};
};

class SCENE_API NS_IKEnd final : public eNotifyScriptOf<NS_IKEnd> {
    XENTITY_NOTIFY_SCRIPT_CLASS(NS_IKEnd);
    static std::array<eValue*, 1> Members(NS_IKEnd& self) { return {&self.bone}; }
    NSV_Simple<eTag> bone{"bone", eTag()};
};

#undef XENTITY_NOTIFY_SCRIPT_CLASS

}  // namespace xEntity
