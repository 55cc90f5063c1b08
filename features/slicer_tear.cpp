// The slicer's cuts: tearing a bone off into a piece, moving the bone's
// copy and volumes onto the piece, and replaying the recorded cuts.
#include <cmath>
#include <memory>

#include "base/debug.h"
#include "base/format.h"
#include "features/slicer.h"
#include "geometry/construct.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/entity/entity_component.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_ns_custom.h"
#include "scene/entity/entity_ns_value.h"
#include "scene/entity/entity_physics.h"
#include "scene/entity/entity_physics_simulator_rigid.h"
#include "scene/entity/entity_spawn.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volume_generic.h"
#include "scene/entity/entity_volumes.h"
#include "scene/entity/entity_zones.h"
#include "scene/scene/scene_manager.h"
#include "scene/scene/scene_state.h"
#include "scene/view/view_bone_bounds.h"
#include "traceable/sphere.h"

namespace xEntity {

namespace {

// Tearing and replaying both come down to the same two steps: TransferBone fills the piece while
// the entity still has the bone, then CutBone unlinks and deletes that bone. Tear spawns the piece
// and records the cut before running them, and Replay runs them again for a record whose piece and
// bone both exist. The transfer has to come first, because it looks the bone up by name and copies
// it. The entity's obstacle is rebuilt only after the cutting is done.
constexpr xDebug::eWhere kNotPresent{"entity_slicer", __LINE__};
constexpr xDebug::eWhere kAlreadyCut{"entity_slicer", __LINE__};
constexpr xDebug::eWhere kNotFound{"entity_slicer", __LINE__};
constexpr xDebug::eWhere kNotOrthonormal{"entity_slicer", __LINE__};

// The body sphere's share of the sphere around the piece's shadow box.
constexpr float kBodyShare = 0.71428573f;

// A null entity and an entity without a root bone give null just as an unknown name does, so
// callers test one pointer.
xBone::eBone* BoneOf(const eEntity* entity, const eTag& name)
{
    xBone::eBone* root = entity ? entity->RootBone() : nullptr;
    return root ? root->Find(name) : nullptr;
}

// The entity's manager is the scene's current one while it lives.
class eManagerFor {
public:
    // The previous manager is saved before it is replaced, and the destructor puts it back on
    // every way out of the scope. The entity must not be null.
    explicit eManagerFor(const eEntity* entity) : saved_(xScene::state.currentManager)
    {
        xScene::state.currentManager = static_cast<xScene::eManagerType>(entity->Manager());
    }
    ~eManagerFor() { xScene::state.currentManager = saved_; }
    // A copy would write the saved manager back a second time, at the end of its own scope.
    eManagerFor(const eManagerFor&) = delete;
    eManagerFor& operator=(const eManagerFor&) = delete;

private:
    xScene::eManagerType saved_;
};

void RebuildObstacle(eEntity* entity)
{
    // An entity without zones, or whose obstacle does not come from its volumes, is left as it is.
    if (eZones* zones = Zones(entity); zones && zones->ObstacleFromVolumes())
        zones->RebuildObstacle(true);
}

// Each axis of unit length and each pair square, within 0.001.
bool Orthonormal(const Matrix34& m)
{
    const Vec3* axes[] = {&m.AxisX(), &m.AxisY(), &m.AxisZ()};
    for (const Vec3* axis : axes)
        if (std::fabs(axis->Norm2() - 1.0f) > 0.001f)
            return false;
    // Starting b past a tests the pairs XY, XZ and YZ once each. The negated comparison also
    // refuses NaN, which the length test above lets through.
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b)
            if (!(std::fabs(axes[a]->x * axes[b]->x + axes[a]->y * axes[b]->y + axes[a]->z * axes[b]->z) < 0.001f))
                return false;
    return true;
}

// A copy of the entity's bone hung under the piece's bone target.
void CopyBone(eEntity* entity, eEntity* piece, const eTag& bone, const eTag& target)
{
    // A bone missing on either side only warns and returns; TransferBone still goes on with the
    // volumes and the setup.
    xBone::eBone* from = BoneOf(entity, bone);
    if (!from) {
        xDebug::Warning(0, kNotPresent, format("bone \"%1%\" not present in %2%") % bone.str() % Dump(entity));
        return;
    }
    xBone::eBone* to = BoneOf(piece, target);
    if (!to) {
        xDebug::Warning(0, kNotPresent, format("bone \"%1%\" not present in %2%") % target.str() % Dump(piece));
        return;
    }
    auto* copy = static_cast<xBone::eBone*>(from->GetInstance(5));
    // A mirrored bone mirrors its copy's side axis back.
    const float side = from->MatrixWorld().Rotation().NegativeScaling() ? -1.0f : 1.0f;
    // The base is built from the identity, so the bone's offset from its former parent is not
    // carried over. A mirrored bone gives the diagonal (1, -1, 1), any other (1, 1, 1).
    Matrix34 base = Matrix34::ID;
    base.AxisY().Scale(side);
    copy->MatrixBase(base);
    copy->LinkTo(to);
    // The copy is linked by now, so the views are initialised and the notification is sent with it
    // in the piece's hierarchy.
    if (eSkeleton* skeleton = piece->Skeleton())
        skeleton->InitViews();
    NC_Skeleton().Send(piece);
    if (!entity->Flag(xFlags::no_group_mesh))
        xBone::UpdateGroupMesh(copy, 1);
}

// Takes the bone off the entity.
void CutBone(eEntity* entity, const eTag& bone)
{
    xBone::eBone* cut = BoneOf(entity, bone);
    if (!cut) {
        // The bone was cut earlier or never existed, and the prototype tells which. The raw id is
        // asked first, the skeleton's origin when that is invalid; without a prototype nothing is
        // reported.
        const xRaw::eId& raw = entity->RawId().Valid() ? entity->RawId() : entity->SkeletonOrigin();
        const eEntity* prototype = raw.Valid() ? raw.Entity() : nullptr;
        if (!prototype)
            return;
        if (BoneOf(prototype, bone))
            xDebug::Warning(0, kAlreadyCut,
                            format("bone \"%1%\" already cutted from entity %2%") % bone.str() % Dump(entity));
        else
            xDebug::Warning(0, kNotFound, format("bone \"%1%\" not found in entity %2%") % bone.str() % Dump(entity));
        return;
    }
    // The group mesh is updated while the bone is still linked, and unlinking comes before the
    // delete so that the hierarchy keeps no pointer to a deleted bone. The notification goes last
    // and finds the skeleton already without it.
    xBone::UpdateGroupMesh(cut, 2);
    cut->Unlink();
    delete cut;
    NC_Skeleton().Send(entity);
}

// The piece gets the bone's copy, the volumes on its bones (or a sphere
// standing for them) and is set up again.
void TransferBone(eEntity* entity, eEntity* piece, const eTag& bone, const eTag& target)
{
    if (auto* components = dynamic_cast<eComponentsExtender*>(entity->ExtenderFind(eComponentsExtender::FastId())))
        components->Update();
    CopyBone(entity, piece, bone, target);
    if (xBone::eBone* root = piece->RootBone())
        root->MatrixBase(Matrix34(piece->Orientation(), piece->Position()));
    // Scales that differ by no more than 0.00001 count as equal and are not set again.
    if (std::fabs(entity->Scale() - piece->Scale()) > 1e-5f)
        piece->Scale(entity->Scale());
    float mass = 0.0f;
    // A volume is copied when its generic data names a bone that the piece has, which is why
    // CopyBone must run before this loop.
    for (eVolume* volume : *Volumes(entity)) {
        if (!volume->Generic() || !BoneOf(piece, volume->Generic()->bone))
            continue;
        eVolume* copy = VolumeAdd(piece, volume->GetInstance());
        copy->Update();
        mass += volume->Mass();
    }
    // Zero means that no volume matched, or that the matching ones have no mass; either way the
    // piece gets a sphere as its body.
    if (mass == 0.0f) {
        // The box starts as the single point of the piece's position and stays so when there is no
        // skeleton to widen it.
        xGeometry::eBox3 box{piece->Position(), piece->Position()};
        if (eSkeleton* skeleton = piece->Skeleton())
            xBone::GetShadowCastingBox(skeleton, box);
        xGeometry::eSphere3 around{Vec3(0, 0, 0), 0};
        xGeometry::Construct(&around, box);
        eVolume* body = VolumeAdd(piece, eTag("body"));
        body->Generic()->bone = target;
        // For example, a radius of 1.4 around the box gives a body of radius 1.
        auto* shape = new xTraceable::eSphere(around.radius * kBodyShare);
        body->Box(shape);
        // The reference held since the creation is given up here, so shape must not be used below.
        ReleaseReference(shape);
        body->Update();
    }
    // The setup, the zones and the simulator come after the volumes, so that they work from the
    // finished set.
    piece->OnSetup();
    NC_Skeleton().Send(piece);
    if (eZones* zones = Zones(piece))
        zones->SetupStructure();
    if (xPhysics::eSimulatorRigidBody* simulator = xPhysics::RigidSimulator(piece))
        simulator->UpdateBody();
}

}  // namespace

eEntity* eSlicer::Tear(const eTag& bone, const xRaw::eId& raw, const eTag& id)
{
    eEntity* entity = Owner();
    xBone::eBone* cut = BoneOf(entity, bone);
    // A missing or disabled bone ends the call before anything is spawned or recorded.
    if (!cut || !cut->Enabled())
        return nullptr;
    eEntity* piece = nullptr;
    {
        // The block confines the guard to the spawn: the former manager is current again before
        // the result is tested.
        const eManagerFor manager(entity);
        piece = eSpawn(raw).Position(cut->Position()).Spawner(entity, true);
    }
    if (!piece)
        return nullptr;
    // The piece stands where the bone stood, its side axis turned over.
    Matrix34 placement = cut->MatrixWorld();
    // The placement is a copy, so the bone's own matrix, which TransferBone still reads, keeps its
    // side axis.
    placement.AxisY().Scale(-1.0f);
    piece->SetPlacementMatrix(Matrix34(placement.Rotation(), cut->Position()), PC_ALL, nullptr);
    if (eSlicer* pieceSlicer = Of(piece))
        pieceSlicer->source = entity->Id().Get();
    NC_UpdateVisibility(entity).Send(piece);
    cuts.push_back({bone, id, piece});
    TransferBone(entity, piece, bone, xBone::basis);
    // This deletes the bone that cut points to, so cut must not be used from here on.
    CutBone(entity, bone);
    RebuildObstacle(entity);
    if (eZones* zones = Zones(piece)) {
        zones->RebuildObstacle(true);
        zones->UpdateAreasObstacleId();
    }
    const Vec3 velocity = Velocity(entity);
    // A piece of an entity at rest gets no velocity written; otherwise it moves on with the
    // entity's velocity, provided it has a rigid body.
    if (std::fabs(velocity.x) > 1e-5f || std::fabs(velocity.y) > 1e-5f || std::fabs(velocity.z) > 1e-5f)
        if (xPhysics::eRigidBody* body = xPhysics::RigidBody(piece))
            body->SetVelocity(velocity);
    piece->OnPlacementChange(PC_ALL, nullptr);
    return piece;
}

void eSlicer::Replay()
{
    eEntity* entity = Owner();
    // When this entity is itself a piece, the source's own replay has to give it its bones before
    // the records below can cut them. With a flap torn from a torn wing, the plane replays first,
    // then the wing. An id that finds no entity is passed over.
    if (source != kNoSource)
        if (eEntity* from = Find(eEntityId(source)))
            from->Spawn();
    for (const eCut& cut : cuts) {
        eEntity* piece = cut.piece.Get();
        // The bone still has to come off, or a part whose piece is gone would be back on the
        // entity after a load.
        if (!piece) {
            CutBone(entity, cut.bone);
            continue;
        }
        xBone::eBone* bone = BoneOf(entity, cut.bone);
        // There is nothing left to cut; the call is made for its warning, which tells a bone cut
        // before from one that the prototype never had.
        if (!bone) {
            CutBone(entity, cut.bone);
            continue;
        }
        // This only warns; the transfer goes ahead with the matrix as it is.
        if (!Orthonormal(bone->MatrixWorld()))
            xDebug::Warning(0, kNotOrthonormal,
                            format("Non-orthonormalized world matrix for \"%1%\" in entity %2%") % cut.bone.str() %
                                Dump(entity));
        TransferBone(entity, piece, cut.bone, xBone::basis);
        CutBone(entity, cut.bone);
        // Only a named cut is announced. The notification carries the piece and the name, and goes
        // out after the cut, when the entity no longer has the bone.
        if (!cut.id.empty()) {
            NS_Custom loaded("slice_load", entity);
            loaded.SetMember(std::make_unique<NSV_effector>(piece));
            loaded.SetMember(std::make_unique<NSV_name>(cut.id));
            loaded.Send();
        }
    }
    // One rebuild after the last record serves all the cuts.
    RebuildObstacle(entity);
}

}  // namespace xEntity
