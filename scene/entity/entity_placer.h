#pragma once
// The placer: the extender ("placer") that gives a carrier entity a table
// of named places, each holding at most one occupant entity, at a bone of
// the carrier's skeleton or inside it.
//
//     using namespace xEntity::xLinkage;
//     ePlacer* placer = xEntity::Placer(tower);     // never null
//     ePlaceId id = placer->GetPlaceByName(eTag("archer"), true, true);
//     if (id.Valid())
//         eEntity* who = (*placer)[id].Occupant();
//
// An entity without a placer answers with one shared placer that has no
// places.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "base/intrusive_registrator.h"
#include "base/string.h"
#include "loombase/soft_link.h"
#include "loombase/tag.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender.h"
#include "scene/scene_api.h"

namespace xBone {
class eBone;
}  // namespace xBone

namespace xEntity {

// How urgent a crew's job is: a smaller value is more urgent (a vehicle's
// chassis asks with 1).
using ePlacerJob = uint32_t;

// How a crew request holds its workers: an exclusive one keeps them from
// every other request, a shared one only from jobs as urgent or less.
enum ePlacerLock : int32_t {
    PLACER_LOCK_EXCLUSIVE = 0,
    PLACER_LOCK_SHARED = 1,
};

// A named set of places that must all be occupied for a job; owned by the
// caller, registered once with the placer (which gives it its id).
struct eCrew {
    std::vector<eTag> places;
    ePlacerJob job = 0;
    uint32_t id = 0xFFFFFFFFu;
};

}  // namespace xEntity

namespace xEntity::xLinkage {

// A place index: 16 bits; every negative value means no place.
class ePlaceId {
public:
    constexpr ePlaceId() = default;
    constexpr ePlaceId(int16_t index) : index_(index) {}

    constexpr bool Valid() const { return index_ >= 0; }
    constexpr int16_t Get() const { return index_; }
    constexpr operator int16_t() const { return index_; }

private:
    int16_t index_ = -1;
};

// No place; any free place.
constexpr ePlaceId PLACE_NONE{int16_t(-1)};
constexpr ePlaceId PLACE_ANY{int16_t(-2)};

class ePlace;

// What a special is told of: the carrier and its place.
struct eSpecialContext {
    eEntity* carrier;
    ePlace* place;
};

class SCENE_API ePlace {
public:
    // What happens at a place when occupants come and go; the kinds register
    // by name (entity/entity_place_behaviours.h).
    class SCENE_API eSpecial : public eIR_Item<eSpecial, const char*> {
    public:
        ~eSpecial() override;
        // The carrier's spawn step for the place has run; nothing here.
        virtual void OnSpawn(const eSpecialContext& context) {}
        // An occupant arrived (after it was included) or leaves (before it is
        // excluded); nothing here.
        virtual void OnLink(const eSpecialContext& context, bool arrived) {}
        // Reads the special's values from its sub-block; nothing here.
        virtual void Load(xIo::xSdl::eReader& reader) {}
        // A special of the same kind with the same values, for a place whose
        // list is about to be changed while other places share it.
        virtual std::unique_ptr<eSpecial> Copy() const = 0;
    };
    using eSpecials = std::vector<std::unique_ptr<eSpecial>>;

    // Flag bits.
    enum : uint16_t {
        eF_Disabled = 1,
        eF_Broken = 2,
        eF_Unlinked = 4,                 // the declared entity is not spawned into it
        eF_Flexible = 8,
        eF_ObstacleMode = 16 | 32,       // 0 auto, 1 disable, 2 enable, 3 external
        eF_Attach = 64,                  // the occupant is attached, not carried
        eF_Worker = 128,
        eF_Taken = 0x100,                // during a crew search
        eF_NoCollectWhenSpawn = 0x200,
        eF_NoCollect = 0x400,
    };

    ePlace() = default;
    explicit ePlace(const eTag& name) : name(name) {}

    eEntity* Occupant() const { return occupant.Get(); }
    bool Has(uint16_t flag) const { return (flags & flag) != 0; }
    void Set(uint16_t flag, bool on) { flags = on ? uint16_t(flags | flag) : uint16_t(flags & ~flag); }
    // Neither disabled nor broken, without occupant or reservation.
    bool Free() const { return !Has(eF_Disabled | eF_Broken) && !Occupant() && reservation == 0; }

    eTag name;
    eTag group;
    eTag linkBone;
    eTag handleBone;
    xBone::eBone* bone = nullptr;
    uint16_t flags = 0;
    uint16_t occupantId = 0xFFFF;
    string rawId;
    eSoftLink<eEntity> occupant;
    uint32_t reservation = 0;
    // Shared by the copies of a place.
    std::shared_ptr<eSpecials> specials;
};

class SCENE_API ePlacer : public eExtender {
public:
    using ePlaces = std::vector<ePlace>;

    // A crew's request, in the order of first request.
    struct eRequest {
        eCrew crew;
        uint8_t exclusive = 0;
        uint8_t granted = 0;
    };

    ePlacer() = default;
    ePlacer(const ePlacer&) = default;
    ePlacer& operator=(const ePlacer&) = default;
    ~ePlacer() override;

    uint32_t Options() const override { return 0; }
    static int FastId();
    static int FindId() { return FastId(); }
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "placer"; }
    // Registration: 7, 11, 0, 26, 25, 4, 40, 3, 46; see the .cpp for each.
    void OnNotify(eNotify& notify) override;

    const ePlaces& Places() const { return places_; }
    // The place of that id; an id outside the table is a range error.
    ePlace& operator[](ePlaceId id);
    const ePlace& operator[](ePlaceId id) const;
    // Overwrites the place of the same name, else appends it.
    ePlaceId Add(const ePlace& place);
    ePlace* Find(const eTag& name);
    ePlaceId GetPlace(const eTag& name) const;
    // The first place of that name (prefix: whose name starts with it),
    // free when freeOnly; PLACE_ANY for the empty tag, PLACE_NONE when none.
    ePlaceId GetPlaceByName(const eTag& name, bool freeOnly = false, bool prefix = false) const;
    // The place whose occupant has that entity id, or PLACE_NONE.
    ePlaceId GetPlaceBySlotId(uint16_t entityId) const;

    void Evacuation(bool on) { evacuation_ = on; }
    bool Evacuation() const { return evacuation_; }
    // True unless the placer is a crew placer.
    bool CrewDummy() const { return !crew_; }
    const std::vector<ePlaceId>& CrewList() const { return crewList_; }

    // Filling and emptying places (entity/entity_placer_ops.cpp).
    // Makes the entity the occupant, linked at the place's bone (kind 5 for
    // an attach place, else 2) or inside the carrier (kind 3, inactive);
    // an occupied place is warned about and left as it is.
    void Include(eEntity* entity, ePlaceId id);
    // Empties the place; the former occupant stays linked.
    void Exclude(ePlaceId id);
    // Include, unless the entity is null or the place is "nocollect".
    bool Collect(eEntity* entity, ePlaceId id);
    // Exclude, then the former occupant is active and unlinked; null when
    // the place was empty.
    eEntity* Emit(ePlaceId id);
    // Deletes the occupant and empties the place.
    void Kill(ePlaceId id);
    // Exchanges the occupants of two places.
    void Swap(ePlaceId a, ePlaceId b);
    // The carrier's spawn step for one place: the promised entity, else one
    // spawned of the raw id, collected unless "nocollectwhenspawn".
    void Spawn(ePlaceId id);
    // UpdateBones, then Spawn of every place in order.
    void OnSpawn();

    // Bones (entity/entity_placer_bones.cpp).
    // Resolves every place's bone; a flexible place without one gets its own.
    void UpdateBones();
    // Breaks every place whose bone is gone, emitting its occupant; whether
    // any place changed.
    bool Update();
    void OnSkeletonChanged();
    // Whether a boundary point of the entity's volumes lies in a path
    // obstacle of another entity.
    static bool Obstacled(const eEntity* entity);
    // The occupant's obstacles as the attach place's obstacle mode wants.
    void UpdateObstacle(const ePlace& place);
    void UpdateObstacles();

    // Crews (entity/entity_placer_crew.cpp).
    // Marks the crew's places as worker places and gives the crew its id.
    void CrewRegister(eCrew& crew, ePlacerJob job);
    bool CrewAvailable(const eCrew& crew) const;
    bool CrewAvailableAfterRequest(const eCrew& crew);
    bool CrewRequest(const eCrew& crew, ePlacerLock lock);
    void CrewFree(const eCrew& crew);
    bool CrewIsWorker(ePlaceId id) const;
    bool CrewLocked(ePlaceId id) const;
    bool CrewHidden(const eCrew& crew) const;
    bool CrewHide(const eCrew& crew);
    void CrewActivateRequests();
    void CrewActivateRequest(eRequest& request);
    ePlaceId CrewFindAvailable(ePlaceId target, ePlacerJob job);
    void CrewFindWorkers(std::vector<std::pair<ePlaceId, ePlaceId>>& pairs, const eCrew& crew);
    const std::vector<eRequest>& Requests() const { return requests_; }

    // The resource operations, forwarded to the placer's own members.
    eResource* NewObject(unsigned long flags) const override { return new ePlacer; }
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override { LoadLocal(item); }
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    // One key of the placer block; false for any other item.
    bool LoadLocal(xIo::xSdl::eReaderIterator& item);
    // Takes the places (sharing their specials) and the crew byte.
    void MakeInstanceLocal(const ePlacer* prototype);
    // The places as the difference against the prototype's.
    void StoreLocal(xIo::xSdl::eWriter& writer, const ePlacer* prototype) const;

private:
    void LoadPlace(xIo::xSdl::eReader& reader);
    void LoadState(xIo::xSdl::eReader& reader);
    // Takes the place out of the table; the ids behind it move down, and so
    // do those the crew list holds.
    void Erase(ePlaceId id);
    // Each special of the place, in list order.
    void TellSpecials(ePlaceId id, bool spawn, bool arrived);
    // Whether the crew queries fail: a crew placer under evacuation.
    bool Evacuating() const { return crew_ && evacuation_; }

    std::vector<ePlaceId> crewList_;
    ePlaces places_;
    bool evacuation_ = false;
    bool crew_ = false;
    std::vector<eRequest> requests_;
    uint32_t nextCrewId_ = 0;
};

}  // namespace xEntity::xLinkage

INTRUSIVE_REGISTRY_DECLARE(SCENE_API, eIntrusiveRegInfo<xEntity::xLinkage::ePlace::eSpecial, const char*>,
                           xEntity::xLinkage::ePlace::eSpecial);

namespace xEntity {

// The entity's placer; for null or an entity without one, the shared placer
// that has no places.
SCENE_API xLinkage::ePlacer* Placer(const eEntity* entity);
// Puts the entity into the place of the carrier's placer (a negative id:
// the first free place never promised); before the carrier spawns only the
// promise is kept. False, with a warning, when there is no such place.
SCENE_API bool LinkToPlace(eEntity* entity, eEntity* carrier, const xLinkage::ePlaceId& id);

}  // namespace xEntity
