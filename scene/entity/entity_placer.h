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

class SCENE_API ePlace {
public:
    // What happens at a place when occupants come and go; the kinds register
    // by name.
    class SCENE_API eSpecial : public eIR_Item<eSpecial, const char*> {
    public:
        ~eSpecial() override;
        // Reads the special's values from its sub-block.
        virtual void Load(xIo::xSdl::eReader& reader) {}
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

    ePlacer() = default;
    ePlacer(const ePlacer&) = default;
    ePlacer& operator=(const ePlacer&) = default;
    ~ePlacer() override;

    uint32_t Options() const override { return 0; }
    static int FastId();
    static int FindId() { return FastId(); }
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "placer"; }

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

    std::vector<ePlaceId> crewList_;
    ePlaces places_;
    bool evacuation_ = false;
    bool crew_ = false;
    uint32_t nextCrewId_ = 0;
};

}  // namespace xEntity::xLinkage

INTRUSIVE_REGISTRY_DECLARE(SCENE_API, eIntrusiveRegInfo<xEntity::xLinkage::ePlace::eSpecial, const char*>,
                           xEntity::xLinkage::ePlace::eSpecial);

namespace xEntity {

// The entity's placer; for null or an entity without one, the shared placer
// that has no places.
SCENE_API xLinkage::ePlacer* Placer(const eEntity* entity);

}  // namespace xEntity
