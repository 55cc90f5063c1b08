#pragma once
// The slicer: cuts a bone's subtree off an entity into an entity of its
// own, the piece, and remembers the cut. Both sides keep a slicer: the cut
// entity one record per cut, the piece the id of the entity it came from.
// Stored with the scene, the records are replayed when the entity spawns
// again after a load, so that torn-off parts stay torn off.
//
//     xEntity::eEntity* wing = xEntity::TearBone(plane, eTag("wing_l"), xEntity::xRaw::eId("pieces/wing"),
//                                                eTag("left"));   // null when there is no such bone
//     slicer { 0x3
//       {"wing_l" 0x1c "left"} }
#include <cstdint>
#include <vector>

#include "loombase/tag.h"
#include "features/features_api.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_raw_id.h"

namespace xEntity {

class FEATURES_API eSlicer : public eExtender {
public:
    // A cut: the bone, the name the cut was given (may be empty) and the
    // piece, null once the piece is gone.
    struct eCut {
        eTag bone;
        eTag id;
        eSoftLink<eEntity> piece;
    };
    // The source of an entity that was cut from none.
    static constexpr uint16_t kNoSource = 0xFFFF;

    const char* Name() const override { return "slicer"; }
    const char* FullName() const override { return "slicer"; }
    // Stored in the second group of blocks; an instance's file may add it.
    uint32_t Options() const override { return eO_SecondGroup; }
    static int FastId();
    int GetFastId() const override { return FastId(); }
    // NC_Spawn: Replay.
    void OnNotify(eNotify& notify) override;
    // The source's id, when the first token is an integer, then one record
    // per block: the bone, the piece's id (validated), the cut's name.
    void Load(xIo::xSdl::eReader& reader) override;
    // The source in hexadecimal when there are records, a line break, then
    // each record with its piece's id while the piece exists.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    eResource* NewObject(unsigned long) const override { return new eSlicer; }

    // The entity's slicer, made and attached when it has none.
    static eSlicer* Of(eEntity* entity);

    // Cuts the owner's bone into a new entity of the prototype raw, placed
    // on the bone; the piece, or null when the owner has no such enabled
    // bone.
    eEntity* Tear(const eTag& bone, const xRaw::eId& raw, const eTag& id);
    // Spawns the source first, then cuts every recorded bone again and
    // gives the pieces that still exist their copies.
    void Replay();

    uint16_t source = kNoSource;
    std::vector<eCut> cuts;
};

// The entity's slicer (made when missing) tears the bone off.
FEATURES_API eEntity* TearBone(eEntity* entity, const eTag& bone, const xRaw::eId& raw, const eTag& id);

}  // namespace xEntity
