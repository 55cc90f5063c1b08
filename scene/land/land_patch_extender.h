#pragma once
// The land patch extender ("land_patch"): an entity's patch of the land.
// While its entity is spawned, active and on, the patch is in the land's
// list and writes its shapes into the working heightmap; moves, inactivity,
// destruction and switching it off take it out again, and the land rebuilds
// the ground under it. Around each change the entities standing on the
// ground there are placed again and the path networks hear of it.
//
// The family shares one fast id, so an entity has at most one land patch;
// its registered kinds are "land_patch.height" and "land_patch.cut"
// (land_patch_kinds.h).
//
//     xEntity::eLandExtender* patch = xEntity::Extender<xEntity::eLandExtender>(building);
//     patch->On(false);                  // out of the land
//     xEntity::ProcessLandPatches(group, xEntity::PLT_Insert);
#include <cstdint>

#include "geometry/box.h"
#include "geometry/matrix34.h"
#include "geometry/obb2.h"
#include "scene/entity/entity_extender.h"
#include "scene/land/land_patch.h"
#include "scene/scene_api.h"

namespace xEntity {

class eAffectedEntities;

// What ProcessLandPatches does to the patches of a linked group.
enum eProsessLandType : int32_t {
    PLT_Remove = 0,  // take out those that are on and in the land
    PLT_Insert = 1,  // put in those that are on and out of it
};

class SCENE_API eLandExtender : public eExtender, public xScene::xLand::ePatch {
public:
    using eBox2 = xGeometry::eBoxGeneric<Vec2>;

    // Moves of a spawned patch by more than this in any placement number
    // apply it again.
    static constexpr float kReapplyEpsilon = 0.00001f;

    eLandExtender();
    // Does not take the patch out of the land: destruction (NC_Destroy) did.
    ~eLandExtender() override;

    const char* Name() const override { return BaseName(); }
    const char* FullName() const override;
    static const char* BaseName() { return "land_patch"; }
    // "land_patch", with "." and sub after it when sub is not empty.
    static string MakeFullName(const char* sub);
    static int FastId();
    static int FindId() { return FastId(); }
    int GetFastId() const override { return FastId(); }
    void OnNotify(eNotify& notify) override;
    void RIX_Handle() override;

    bool On() const { return on_; }
    // A change runs OnOn.
    void On(bool on);
    bool UpdateEntities() const { return updateEntities_; }
    void UpdateEntities(bool on) { updateEntities_ = on; }
    bool InTerritory() const { return inTerritory_; }
    const Matrix34& AppliedPlacement() const { return appliedPlacement_; }

    // Into the land, when the entity is active and placed.
    void Insert();
    // Out of the land, when in it.
    virtual void Remove();
    // In when on, out when off.
    virtual void OnOn();
    // The oriented ground rectangle of the patch; the empty box at the
    // origin in the base.
    virtual xGeometry::eObb2 BoundaryArea() const;
    // The kind's part of the full name; none in the base.
    virtual const char* Subname() const { return ""; }

    // The rectangle around BoundaryArea, 0.05 wider on every side.
    eBox2 Bound() const override;
    // Nothing in the base.
    bool Apply(const eBox2* clip) override;

    eResource* NewObject(unsigned long) const override { return new eLandExtender; }
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override { LoadLocal(item); }
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    // "on" and "updateentities".
    void LoadLocal(xIo::xSdl::eReaderIterator& item);
    // Each key that differs from the prototype's (all of them without one).
    void StoreLocal(xIo::xSdl::eWriter& writer, const eLandExtender* prototype) const;
    void MakeInstanceLocal(const eLandExtender* prototype, unsigned long flags);

protected:
    // Tells the path networks that the ground changed around the patch.
    void UpdatePnet() const;
    // The entities that stand where the patch lies, to be placed again.
    void AffectedEntities(eAffectedEntities* list) const;
    // Drops the listed entities to the ground, unless the map editor runs.
    void AffectedApply(eAffectedEntities& list) const;

    Matrix34 appliedPlacement_;
    bool on_ = true;
    bool updateEntities_ = true;
    bool reapplying_ = false;
    bool inTerritory_ = false;

private:
    void OnPlacement();
};

// Takes out (PLT_Remove) or puts back (PLT_Insert) the land patches of the
// entity and everything linked below it, the linked entities first.
SCENE_API void ProcessLandPatches(eEntity* entity, eProsessLandType kind);

}  // namespace xEntity
