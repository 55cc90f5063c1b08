#pragma once
// The scene entity: every object of the world (unit, building, tree,
// effect, prototype) is one. It carries a placement, 64 named flags, ids, a
// player, a state word, and two open-ended attachments: extenders
// (behaviour, created by name and told of events through notifications)
// and properties (named data). It announces its changes to its extenders,
// to its receivers (delivery signals) and to the program (events).
//
//     xEntity::eEntity* e = ...;
//     e->ExtenderCreate("Health");                 // by name, without case
//     xEntity::NC_Spawn().Send(e);
//     if (e->Flag(xEntity::xFlags::able_select)) ...
#include <cstdint>
#include <memory>

#include "base/event.h"
#include "geometry/matrix33.h"
#include "geometry/vec3.h"
#include "loombase/resource.h"
#include "loombase/soft_link.h"
#include "rix/server.h"
#include "scene/entity/entity_delivery.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_ids.h"
#include "scene/land/land_type.h"
#include "scene/scene_api.h"

namespace xEntity {

class eExtender;
class eExtenders;
class eProperties;

// Events an entity sends through the global router; the data is an
// eEntityEventData.
enum : uint32_t {
    EVENT_SPAWNED = 13023,
    EVENT_DELETING = 13031,
    EVENT_QUANT_USAGE = 13032,
};

struct SCENE_API eEntityEventData : eEventData {
    explicit eEntityEventData(eEntity* entity) : entity(entity) {}
    ~eEntityEventData() override;
    eEntity* entity;
};

class SCENE_API eEntity : public eResource,
                          public xRix::eServer,
                          public eSoftLinkable,
                          public xDelivery::eSender {
public:
    // Who decides whether the entity needs quants.
    enum eQuantable : uint8_t {
        eQ_Extenders = 0,  // an enabled, active NC_Quant entry
        eQ_Always = 1,
        eQ_Never = 2,
        eQ_Extenders3 = 3,  // as eQ_Extenders
    };
    // Bits of the state word.
    enum : uint32_t {
        eS_Manager = 0xFFu,
        eS_Raw = 1u << 8,
        eS_ConstrainMode = 7u << 9,
        eS_Visible = 1u << 12,
        eS_Inactive = 1u << 13,
        eS_Operatable = 1u << 14,
        eS_Deleting = 1u << 15,
        eS_UsingQuant = 1u << 16,
        eS_Quantable = 3u << 17,
        eS_Spawning = 1u << 19,
        eS_Spawned = 1u << 20,
        eS_ArbitraryOrientation = 1u << 21,
        eS_ArbitraryAltitude = 1u << 22,
        eS_PlacementValid = 1u << 23,
        eS_Actor = 1u << 24,
        eS_Reserved = 1u << 25,
    };
    // A new entity: a prototype, constrained to the ground, visible.
    static constexpr uint32_t INITIAL_STATE = 0x1300;

    eEntity();
    eEntity(const eEntity&) = delete;
    eEntity& operator=(const eEntity&) = delete;
    // Destroys the extender table with its extenders and an own property set.
    ~eEntity() override;

    // The state word and its fields.
    uint32_t StateWord() const { return state_; }
    uint8_t Manager() const { return static_cast<uint8_t>(state_ & eS_Manager); }
    void Manager(uint8_t manager) { state_ = (state_ & ~eS_Manager) | manager; }
    bool Raw() const { return Bit(eS_Raw); }
    int ConstrainMode() const { return static_cast<int>((state_ & eS_ConstrainMode) >> 9); }
    void ConstrainMode(int mode) { state_ = (state_ & ~eS_ConstrainMode) | ((static_cast<uint32_t>(mode) << 9) & eS_ConstrainMode); }
    bool Visible() const { return Bit(eS_Visible); }
    bool Inactive() const { return Bit(eS_Inactive); }
    bool Operatable() const { return Bit(eS_Operatable); }
    bool Deleting() const { return Bit(eS_Deleting); }
    void SetDeleting() { state_ |= eS_Deleting; }
    bool UsingQuant() const { return Bit(eS_UsingQuant); }
    eQuantable Quantable() const { return static_cast<eQuantable>((state_ & eS_Quantable) >> 17); }
    // A plain store; UpdateQuantUsage applies it.
    void Quantable(eQuantable mode) { state_ = (state_ & ~eS_Quantable) | ((static_cast<uint32_t>(mode) << 17) & eS_Quantable); }
    bool Spawned() const { return Bit(eS_Spawned); }
    bool ArbitraryOrientation() const { return Bit(eS_ArbitraryOrientation); }
    bool ArbitraryAltitude() const { return Bit(eS_ArbitraryAltitude); }
    bool IsPlacementValid() const { return Bit(eS_PlacementValid); }
    bool IsActor() const { return Bit(eS_Actor); }

    // Placement: row 0 of the orientation is the direction, row 2 up.
    const Matrix33& Orientation() const { return orientation_; }
    const Vec3& Position() const { return position_; }
    float Scale() const { return scale_; }

    eEntityId Id() const { return id_; }
    void Id(eEntityId id) { id_ = id; }
    eActorId ActorId() const { return actorId_; }
    void ActorId(eActorId id) { actorId_ = id; }
    ePlayerId Player() const { return player_; }
    ePlayerId MaskPlayer() const { return maskPlayer_; }
    void MaskPlayer(ePlayerId player) { maskPlayer_ = player; }
    xScene::xLand::eType TerrainType() const { return terrainType_; }

    // Entity flags: a test of the bit, and a change through the flag's
    // definition (false when the flag had the value already).
    bool Flag(int id) const { return flags_.Flag(id); }
    bool Flag(int id, bool value);
    const eEntityFlags& Flags() const { return flags_; }
    eEntityFlags& Flags() { return flags_; }

    // The extender table; null before the first attach.
    eExtenders* Extenders() const { return extenders_.get(); }
    // The attached extender of exactly that Name(), or null.
    eExtender* ExtenderFind(const char* name) const;
    // The attached extender of that fast id, or null.
    eExtender* ExtenderFind(int fastId) const;
    // The extender of the name (lower-cased; "base.sub" names a sub-kind):
    // the attached one of the base name, or a new one attached.
    eExtender* ExtenderCreate(const char* name);

    // The property set: the shared empty set until CreateProperties.
    eProperties* Properties() const { return properties_; }
    // The entity's own set, made on the first call.
    eProperties* CreateProperties();

    // Recomputes whether the entity needs quants; a change is stored, sent
    // as event 13032 and told to the extenders (NC_Quantable).
    void UpdateQuantUsage();

protected:
    // Whether the quant mode and the extenders ask for quants, inactive or not.
    bool QuantRequired() const;
    // Attaches the extender: registered at once, owner set, quant use
    // updated for a spawned entity. The table owns it afterwards.
    void ExtenderAdd(eExtender* extender);
    // Removes the extender through the table (deferred during a dispatch).
    void ExtenderDelete(eExtender* extender);

private:
    bool Bit(uint32_t bit) const { return (state_ & bit) != 0; }

    eEntityFlags flags_;
    Matrix33 orientation_;
    Vec3 position_;
    float scale_ = 1.0f;
    std::unique_ptr<eExtenders> extenders_;
    eProperties* properties_;
    eEntityId id_;
    eActorId actorId_;
    xScene::xLand::eType terrainType_;
    ePlayerId player_;
    ePlayerId maskPlayer_;
    uint32_t state_ = INITIAL_STATE;
};

}  // namespace xEntity
