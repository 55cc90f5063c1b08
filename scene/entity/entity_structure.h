#pragma once
// Structures: a building made of separate entities. The root carries the
// extender "structure" and a placer whose places, one per slot, sit at the
// root's bones; every piece placed in a slot carries "structure_bone",
// which knows the piece's "fix" bones, where it rests on the land or on
// another piece of the same structure. A piece that loses every support is
// crushed: it raises "crush_structure", which the game's data answers.
//
//     {entity {skeleton {bone "Tower1"} {bone "Wall1"}}
//             {"structure" {place "Tower1" "Buildings/Tower"} {place "Wall1"}}}
//     {entity ... {"structure_bone" {hold "01" "02"} {hold "03"}}}
//     if (xEntity::IsStructure(wall)) xEntity::LinkToStructure(crate, wall);
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "geometry/vec3.h"
#include "loombase/soft_link.h"
#include "loombase/tag.h"
#include "scene/bone/bone_periodic_timer.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_placer.h"
#include "scene/scene_api.h"

namespace xBone {
class eBone;
}

namespace xEntity {

// Where the support ray of a fix bone goes from the bone's world position:
// one unit along x, horizontally.
inline const Vec3 STRUCTURE_SUPPORT_RAY{1.0f, 0.0f, 0.0f};
// The most flexible places LinkToStructure gives one root.
constexpr int STRUCTURE_FLEXIBLE_MAX = 100;

class SCENE_API eStructureRoot : public eExtender {
public:
    // A slot: its place in the root's placer and the prototypes that may
    // fill it, the first the default. The place is found by its name (which
    // a place keeps when a block removes and adds it again), by its id when
    // it has none.
    struct eSlot {
        xLinkage::ePlaceId place;
        eTag name;
        std::vector<string> prototypes;
    };

    eStructureRoot() = default;
    eStructureRoot(const eStructureRoot&) = default;
    ~eStructureRoot() override;

    uint32_t Options() const override { return eO_Fixed; }
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "structure"; }
    // Registration: 27, 9 (disabled until woken), 39, 42, 7 (behind the
    // placer, whose spawn step fills the slots first).
    void OnNotify(eNotify& notify) override;

    eResource* NewObject(unsigned long flags) const override { return new eStructureRoot; }
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    // "place" followed by the bone's name and the slot's prototypes.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // The slots' places are stored by the placer.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override {}

    const std::vector<eSlot>& Slots() const { return slots_; }
    // The slot's place id now, PLACE_NONE when the place is gone.
    xLinkage::ePlaceId SlotPlace(const eSlot& slot) const;
    // The editor's page: "texmod", then one choice per slot named after its
    // place (registered for NC_Rix, so it shows under the root's entity).
    void RIX_Handle() override;
    // The texture modifier all pieces share; the reflection's empty-name
    // marker when they differ, the empty text without places.
    string TexMod() const;
    // Gives every piece that has a texture modifier that single modifier.
    void TexMod(const string& modifier);
    // The modifiers the pieces offer, the empty one first, without repeats.
    strings TexMods() const;
    // The raw id of the slot's occupant; empty when none.
    string SlotChoice(const eSlot& slot) const;
    // Replaces the slot's occupant by a new one of the prototype (empty:
    // none, the place marked unlinked), attached as a piece.
    void SlotChoice(const eSlot& slot, const string& prototype);
    // Makes the entity a piece of this structure and collects it into the
    // place.
    void Attach(eEntity* piece, xLinkage::ePlaceId id);
    // Starts checking the pieces: quants for 2 s from now, every piece now.
    void Wake();
    // The support check of every piece.
    void CheckAll();
    uint32_t WakeTime() const { return wake_; }

private:
    std::vector<eSlot> slots_;
    xScene::ePeriodicTimer check_;
    uint32_t wake_ = 0;
};

class SCENE_API eStructureBone : public eExtender {
public:
    // A point where the piece rests; supported as the last check found it.
    struct eFixBone {
        eTag name;
        xBone::eBone* bone = nullptr;
        uint8_t supported = 1;
    };
    // Indices into the fix bones; the piece stands while one hold has all
    // its bones supported.
    using eHold = std::vector<uint32_t>;

    eStructureBone() = default;
    eStructureBone(const eStructureBone&) = default;
    ~eStructureBone() override;

    uint32_t Options() const override { return 0; }
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "structure_bone"; }
    // "check_structure": the piece is crushed and its root wakes.
    void OnNotifyScript(eNotifyScript& notify, int parameter) override;
    // Registration: 0 (the fix bones are found again).
    void OnNotify(eNotify& notify) override;

    eResource* NewObject(unsigned long flags) const override { return new eStructureBone; }
    // The fix bones' names and the holds; crushed is the piece's own.
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    // "hold" with the names after "fix"; bare "crushed".
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // "crushed" when crushed.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;

    // Finds the declared fix bones, or collects the bones named "fix..." with
    // holds made from their heights, and listens for "check_structure".
    void Setup();
    // The support check; a piece left without a standing hold is crushed.
    void Check();

    eEntity* Root() const { return root_.Get(); }
    void Root(eEntity* root) { root_ = root; }
    const std::vector<eFixBone>& FixBones() const { return fixBones_; }
    const std::vector<eHold>& Holds() const { return holds_; }
    bool Crushed() const { return crushed_ != 0; }

private:
    // The index of the fix bone of that name, appended when missing.
    uint32_t FixBone(const eTag& name);

    eSoftLink<eEntity> root_;
    std::vector<eFixBone> fixBones_;
    std::vector<eHold> holds_;
    uint8_t crushed_ = 0;
};

// Whether the entity has a structure root; false for null.
SCENE_API bool IsStructure(const eEntity* entity);
// Links a loose entity into the structure where it stands, in a new
// flexible place; a root without "structure" is warned about.
SCENE_API void LinkToStructure(eEntity* piece, eEntity* root);
// Whether the entity is a structure root with an occupant that is a piece.
SCENE_API bool StructureHasPieces(const eEntity* entity);
// The entity's "structure_bone", or null.
SCENE_API eStructureBone* GetStructureBone(const eEntity* entity);
SCENE_API eStructureRoot* GetStructureRoot(const eEntity* entity);

}  // namespace xEntity
