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
//     e->InitPlacement(where, facing, eEntity::eIP_Position | eEntity::eIP_Direction);
//     e->Spawn();                                  // event 13023 at the end
//     if (e->Flag(xEntity::xFlags::able_select)) ...
//     xEntity::Delete(e, xEntity::DM_QUIET);       // the scene destroys it later
#include <cstdint>
#include <memory>

#include "base/event.h"
#include "base/named_enum.h"
#include "geometry/matrix33.h"
#include "geometry/matrix34.h"
#include "geometry/vec3.h"
#include "io/name.h"
#include "loombase/resource.h"
#include "loombase/soft_link.h"
#include "rix/server.h"
#include "scene/entity/entity_delivery.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_ids.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/land/land_type.h"
#include "scene/scene/scene_wake_list.h"
#include "scene/scene_api.h"

class eSkeleton;
class eSyncer;
namespace xBone {
class eBone;
}
namespace xDebug {
class eProcess;
}
namespace xIo::xSdl {
class eReaderIterator;
}

namespace xEntity {

class eExtender;
struct eEntityRix;
class eExtenders;
class eProperties;

// What a placement change moved: bit 1 the position, bit 2 the orientation.
enum ePlacementChanges : int {
    PC_POSITION = 1,
    PC_ORIENTATION = 2,
    PC_ALL = 3,
};

// How Delete treats the entity flag "deleting_quite".
enum eDeleteMode : int {
    DM_PLAIN = 0,  // left as it is
    DM_QUIET = 1,  // set
    DM_LOUD = 2,   // cleared (so is every other mode above 1)
};

// Events an entity sends through the global router; the data is an
// eEntityEventData.
enum : uint32_t {
    EVENT_SPAWNED = 13023,
    EVENT_DELETING = 13031,
    EVENT_QUANT_USAGE = 13032,
    // An instance read the skeleton source of its stored form, which comes
    // before the blocks of its extenders: whoever re-skins entities makes
    // the extenders that follow the look from that model now
    // (xEntity::RecreateFrom), so that the blocks find them.
    EVENT_SKELETON_LOADED = 13096,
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
    // How the default placement follows the world; names in the table of
    // xEnumWithNames::eDef<eConstrainMode>.
    enum eConstrainMode : int {
        eCM_None = 0,     // free
        eCM_Ground = 1,   // on the land, upright
        eCM_Zero = 2,     // at height 0, upright
        eCM_Water = 3,    // on the water surface, upright
        eCM_Surface = 4,  // on the land, following its slope
    };
    // The bits of InitPlacement's flags.
    enum : int {
        eIP_Position = 1,           // take the position; the placement is valid
        eIP_ArbitraryAltitude = 2,  // with eIP_Position: keep its height at spawn
        eIP_Direction = 4,          // turn the x axis onto the direction; keep it at spawn
    };

    eEntity();
    eEntity(const eEntity&) = delete;
    eEntity& operator=(const eEntity&) = delete;
    // Destroys the extender table with its extenders and an own property set.
    ~eEntity() override;
    // Entities are kept in memory of their own, near one another.
    static void* operator new(std::size_t size);
    static void operator delete(void* room, std::size_t size) noexcept;

    // The state word and its fields.
    uint32_t StateWord() const { return state_; }
    uint8_t Manager() const { return static_cast<uint8_t>(state_ & eS_Manager); }
    void Manager(uint8_t manager) { state_ = (state_ & ~eS_Manager) | manager; }
    bool Raw() const { return Bit(eS_Raw); }
    eConstrainMode ConstrainMode() const { return static_cast<eConstrainMode>((state_ & eS_ConstrainMode) >> 9); }
    void ConstrainMode(int mode) { state_ = (state_ & ~eS_ConstrainMode) | ((static_cast<uint32_t>(mode) << 9) & eS_ConstrainMode); }
    bool Visible() const { return Bit(eS_Visible); }
    // A change is stored and told through OnVisible.
    void Visible(bool on);
    bool Inactive() const { return Bit(eS_Inactive); }
    // A change is stored and told through OnInactive.
    void Inactive(bool on);
    bool Operatable() const { return Bit(eS_Operatable); }
    bool Deleting() const { return Bit(eS_Deleting); }
    void SetDeleting() { state_ |= eS_Deleting; }
    bool UsingQuant() const { return Bit(eS_UsingQuant); }
    eQuantable Quantable() const { return static_cast<eQuantable>((state_ & eS_Quantable) >> 17); }
    // A plain store; UpdateQuantUsage applies it.
    void Quantable(eQuantable mode) { state_ = (state_ & ~eS_Quantable) | ((static_cast<uint32_t>(mode) << 17) & eS_Quantable); }
    bool Spawning() const { return Bit(eS_Spawning); }
    bool Spawned() const { return Bit(eS_Spawned); }
    bool ArbitraryOrientation() const { return Bit(eS_ArbitraryOrientation); }
    bool ArbitraryAltitude() const { return Bit(eS_ArbitraryAltitude); }
    bool IsPlacementValid() const { return Bit(eS_PlacementValid); }
    bool IsActor() const { return Bit(eS_Actor); }

    // Placement: row 0 of the orientation is the direction, row 2 up.
    const Matrix33& Orientation() const { return orientation_; }
    const Vec3& Forward() const { return orientation_.AxisX(); }
    const Vec3& Side() const { return orientation_.AxisY(); }
    const Vec3& Up() const { return orientation_.AxisZ(); }
    const Vec3& Position() const { return position_; }
    // Orientation and position as one matrix, without the scale.
    Matrix34 MatrixWorld() const { return Matrix34(orientation_, position_); }
    float Scale() const { return scale_; }
    // A different value is stored and told through OnScale (which clamps it).
    void Scale(float scale);

    // The bone tree with the views; null before CreateSkeleton.
    eSkeleton* Skeleton() const { return skeleton_.get(); }
    xBone::eBone* RootBone() const;
    // An own, empty skeleton unless the entity has one; owned by the entity.
    void CreateSkeleton();
    // Takes the skeleton (null: none) taken from the source prototype: the old
    // one's views die, the new one's are initialised, NC_Skeleton is sent.
    void Skeleton(eSkeleton* skeleton, const xRaw::eId& source);
    // The prototype the skeleton came from: the source, else the raw id.
    const xRaw::eId& SkeletonOrigin() const { return skeletonSource_.Valid() ? skeletonSource_ : rawId_; }
    // The prototype the entity was made from.
    const xRaw::eId& RawId() const { return rawId_; }
    void RawId(const xRaw::eId& id) { rawId_ = id; }
    // Raised by one at every placement change.
    uint16_t PlacementFrame() const { return placementFrame_; }
    // Put back as a saved game had it, after the entity's placement is.
    void PlacementFrame(uint16_t frame) { placementFrame_ = frame; }
    // The link is told once, and let go, at the next change of the
    // entity's scale, player or skeleton, of its placement (whoever makes
    // it) while it has no skeleton, of the placement given before the
    // spawn (InitPlacement), or when the entity goes. With a
    // skeleton, the skeleton's watches hear of each placement (it moves
    // the skeleton).
    void WatchPlacement(xScene::eWakeLink& link) { placementWatches_.Add(link); }
    // The one name every entity gives as its origin: "no origin".
    const xIo::eResourceName& Origin() const;

    eEntityId Id() const { return id_; }
    void Id(eEntityId id) { id_ = id; }
    eActorId ActorId() const { return actorId_; }
    void ActorId(eActorId id) { actorId_ = id; }
    ePlayerId Player() const { return player_; }
    // A different player goes through OnPlayer.
    void Player(ePlayerId player);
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
    // Asks "auto_operatable" and then the extenders (NC_GetOperatable); a
    // change is stored, told (NC_Operatable), delivered as signal 1, and the
    // quant use follows.
    void UpdateOperatable();

    // Placement (the constrain mode, the extenders, explicit settings). A
    // null position or direction stands for the entity's own.
    // The placement the constrain mode gives for pos facing dir.
    void GetPlacementDefault(Matrix34& m, const Vec3* pos, const Vec3* dir) const;
    // The placement an extender gives (NC_GetPlacement), else the default.
    void GetPlacement(Matrix34& m, const Vec3* pos, const Vec3* dir) const;
    // How far the entity stands from the placement it would be given where
    // it is: rotation and translation.
    void GetPlacementDelta(Matrix34& delta) const;
    // Takes the placement GetPlacement gives and announces it.
    void SetPlacement(const Vec3* pos, const Vec3* dir);
    // Puts m on top of the placement at pos, announces it, then tells
    // NC_AdjustPlacement.
    void AdjustPlacement(const Matrix34& m, const Vec3* pos);
    // Before spawning: the eIP_ bits say what to take of pos and dir.
    void InitPlacement(const Vec3& pos, const Vec3& dir, int flags);
    void ValidatePlacement() { state_ |= eS_PlacementValid; }
    // Takes m's rotation and position as they are and announces the change.
    void SetPlacementMatrix(const Matrix34& m, eExtender* source)
    {
        orientation_ = m.Rotation();
        position_ = m.Position();
        OnPlacementChange(PC_ALL, source);
    }
    // The same, announcing only the changes named.
    void SetPlacementMatrix(const Matrix34& m, ePlacementChanges changes, eExtender* source)
    {
        orientation_ = m.Rotation();
        position_ = m.Position();
        OnPlacementChange(changes, source);
    }
    // Tells the skeleton, the land type under the entity and the extenders
    // (NC_Terrain, NC_Placement) of a moved entity.
    void OnPlacementChange(ePlacementChanges changes, eExtender* source);

    // Makes the skeleton take part in view processing again (a visible
    // entity only).
    void UpdateInView();
    // After a prototype is loaded: its views initialised, NC_SetupRaw.
    void OnSetup();
    // Once: placed, told NC_Spawn and its kin, marked spawned, event 13023.
    void Spawn();
    // Not a prototype: views dead, signal 7, NC_Destroy. Then deletes itself.
    void Destroy();

    // Hooks of the setters.
    virtual void OnInactive();
    virtual void OnVisible();
    virtual void OnPlayer(ePlayerId player);
    virtual void OnScale();
    // Nothing.
    virtual void GetDebugInfo(xDebug::eProcess* process);

    // Reflection (entity/entity_rix.cpp): "entity"; the properties, levels
    // and functions the editor, scripts and the console reach; the raw id
    // between double quotes.
    const char* RIX_Name() const override;
    void RIX_Handle() override;
    void RIX_Export(string* text, const xRix::eValueInfo& info) override;

    // An empty entity, the object of an instance.
    eResource* NewObject(unsigned long flags) const override;
    // The instance step of the prototype (an entity).
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

    // The entity block (entity/entity_serialize.cpp): one item of it.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // StoreLocal against the base when it is an entity, else against a new
    // entity.
    void Store(xIo::xSdl::eWriter& writer, const eResource* base) const override;
    // Writes the entity block's items: what differs from base (for an
    // instance its prototype) and what the scene's store flags ask for.
    // An actor loses its flag "temporary_uid".
    void StoreLocal(xIo::xSdl::eWriter& writer, const eEntity& base) const;
    // Applies one item of an entity block, or its opening or closing mark;
    // an item that is no key of the block is left untaken.
    void LoadLocal(xIo::xSdl::eReaderIterator& item);
    // Reads the block of the quoted name: a property for "." and its class
    // name, else the extender of that name (created for a prototype, found
    // or added for an instance). What cannot be read is warned and skipped.
    void ExtenderLoad(xIo::xSdl::eReader& reader, const string& name);
    // Adds the entity and then its extenders to the sync checksum.
    void Sync(eSyncer& syncer) const;
    // The same for each of count entities in turn, a recorder told whose
    // values follow.
    static void Sync(const eEntity* const* entities, size_t count, eSyncer& syncer);
    // Starts fetching what Sync reads of the entity itself, and with table
    // its extender table, while others are synced (the table pointer is
    // read, so the entity should have been fetched a while before).
    void SyncAhead(bool table) const
    {
        // From the table pointer to the position's last byte: two lines
        // whatever the entity's alignment.
        __builtin_prefetch(&extenders_);
        __builtin_prefetch(reinterpret_cast<const char*>(&position_ + 1) - 1);
        if (table && syncsExtenders_ && extenders_)
            __builtin_prefetch(extenders_.get());
    }

protected:
    // Marks the entity an actor: "select" and "auto_operatable" set.
    void SetupActor();
    // The spawn's notices, in order, after the placement is settled.
    void OnSpawn();
    // The skeleton's base matrix: orientation times scale, at the position.
    void UpdateSkeletonMatrix();
    // What an instance takes over from its prototype: flags, state bits,
    // raw id, scale, a skeleton, properties and extenders.
    void MakeInstanceLocal(const eEntity* prototype, unsigned long flags);

    // Whether the quant mode and the extenders ask for quants, inactive or not.
    bool QuantRequired() const;
    // Attaches the extender: registered at once, owner set, quant use
    // updated for a spawned entity. The table owns it afterwards.
    void ExtenderAdd(eExtender* extender);
    // Removes the extender through the table (deferred during a dispatch).
    void ExtenderDelete(eExtender* extender);

private:
    // The levels of the reflection walk (entity/entity_rix_levels.cpp).
    friend struct eEntityRix;

    // Attaches a new extender (null: none) and gives it back; the table owns
    // it afterwards, also when the owner's notice fails.
    eExtender* Adopt(std::unique_ptr<eExtender> made);
    bool Bit(uint32_t bit) const { return (state_ & bit) != 0; }
    // Makes the table the entity's extender table; the entity mirrors
    // whether it has anything to sync.
    void TakeExtenders(std::unique_ptr<eExtenders> table);
    // The entity's own synced bytes, written at `at`.
    void WriteSynced(uint8_t* at) const;
    void SetBit(uint32_t bit, bool on) { state_ = on ? state_ | bit : state_ & ~bit; }

    eEntityFlags flags_;
    // What the quant's dispatch and the sync checksum read of every entity
    // lies together, from the extender table to the position: 72 bytes.
    std::unique_ptr<eExtenders> extenders_;
    uint32_t state_ = INITIAL_STATE;
    eEntityId id_;
    eActorId actorId_;
    uint16_t placementFrame_ = 0;
    ePlayerId player_;
    ePlayerId maskPlayer_;
    xScene::xLand::eType terrainType_;
    // Whether the extender table has anything to sync (its own word,
    // mirrored here): the checksum of an entity whose extenders feed
    // nothing reads no line of the table.
    bool syncsExtenders_ = false;
    Matrix33 orientation_;
    Vec3 position_;
    float scale_ = 1.0f;
    std::unique_ptr<eSkeleton> skeleton_;
    // Beside the skeleton, which every placement change reads.
    xScene::eWakeList placementWatches_;
    xRaw::eId skeletonSource_;
    xRaw::eId rawId_;
    eProperties* properties_;
};

// Asks for the entity's deletion (nothing for null or an entity deleting
// already): the flag "deleting_quite" after the mode, the deleting bit,
// event 13031, NC_Delete. The scene destroys it later.
SCENE_API void Delete(eEntity* entity, eDeleteMode mode);
// The entity's properties changed: a spawned actor updates whether it is
// operatable; NC_EntityChanged with ECC_PROPS.
SCENE_API void PropsChanged(eEntity* entity);

// Set while the editor drags entities around.
SCENE_API extern bool moving_by_editor;

}  // namespace xEntity

template <>
SCENE_API const xEnumWithNames::eItem* xEnumWithNames::eDef<xEntity::eEntity::eConstrainMode>::Get();
