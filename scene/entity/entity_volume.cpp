// A volume of one entity: its bone, component, lazy world transform and the
// queries on its placed shape.
#include "scene/entity/entity_volume.h"

#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_component.h"
#include "scene/entity/entity_volume_generic.h"
#include "scene/entity/entity_volumes.h"
#include "scene/entity/internal/entity_volume_shape.h"
#include "traceable/object.h"
#include "traceable/pairwise.h"

namespace xEntity {
namespace {

// The volume's shape or transform changed: its owner's kept boundary points
// no longer hold.
void TellBoundaryChanged(const eEntity* owner)
{
    // An owner without the volumes extender, or a volume without an owner, has nobody to tell.
    if (const eExtender* found = owner ? owner->ExtenderFind(eVolumes::FastId()) : nullptr)
        static_cast<const eVolumes*>(found)->BoundaryChanged();
}

}  // namespace

// Takes its own reference to the generic, released in the destructor, and starts with the
// generic's shape. Without a generic there is no shape and the transform stays the identity.
eVolume::eVolume(eVolumeGeneric* generic)
    : ables_(DefaultVolumeAbles()), generic_(generic), transform_(Matrix34::ID)
{
    if (generic_) {
        generic_->AddReference();
        Box(generic_->Shape());
    }
}

eVolume::~eVolume()
{
    ReleaseReference(shape_);
    ReleaseReference(generic_);
}

void eVolume::Box(xTraceable::eObject* shape)
{
    xInternal::HoldShape(shape_, shape);
    TellBoundaryChanged(owner_);
}

// Finds component and bone anew from the owner. Both are cleared first, so a failed update leaves
// no pointer into an old skeleton. The component is set before the skeleton is tested, so it may
// be present even when this returns false.
bool eVolume::Update()
{
    component_ = nullptr;
    bone_ = nullptr;
    TellBoundaryChanged(owner_);
    if (!owner_ || !generic_)
        return false;
    // A generic that names no component uses the one with the volume's own name: volume "gate"
    // looks for component "gate".
    component_ = ComponentFind(owner_, generic_->component.empty() ? Name() : generic_->component);
    eSkeleton* skeleton = owner_->Skeleton();
    if (!skeleton)
        return false;
    // A volume named on no bone hangs on the skeleton's root.
    bone_ = generic_->bone.empty() ? skeleton : skeleton->Find(generic_->bone);
    if (!bone_)
        return false;
    UpdateTransform();
    return true;
}

void eVolume::UpdateTransform()
{
    if (!bone_ || !generic_)
        return;
    // The bone's matrix is brought up to date before its frame number and matrix are read;
    // otherwise the kept transform could be stale while its version looks current.
    bone_->UpdateMatrixWorld();
    transformVersion_ = bone_->SyncFrame();
    Matrix34 world;
    world.SetMultiply(generic_->local, bone_->MatrixWorld());
    transform_ = xTraceable::eTransform(world);
    TellBoundaryChanged(owner_);
}

// Recomputes only when the bone's frame number differs from the one last used, so repeated queries
// on a still bone cost one comparison. A volume without a bone keeps the transform it has.
void eVolume::RefreshTransform()
{
    if (bone_ && transformVersion_ != bone_->SyncFrame())
        UpdateTransform();
}

bool eVolume::Collide(eVolume& a, eVolume& b, xTraceable::ePenetration* penetration)
{
    if (!a.shape_ || !b.shape_)
        return false;
    // Both transforms are refreshed because the test reads the matrices directly, past the
    // accessors that would do it.
    a.RefreshTransform();
    b.RefreshTransform();
    if (penetration)
        return xTraceable::Intersecting(a.shape_, b.shape_, a.transform_.world, b.transform_.world, penetration);
    return xTraceable::Intersecting(a.shape_, b.shape_, a.transform_.world, b.transform_.world);
}

// Shares the generic and the shape by reference. Owner, bone and component are not carried over,
// so the new volume needs Update once it has an owner.
eVolume* eVolume::GetInstance() const
{
    auto* instance = new eVolume(generic_);
    instance->ables_ = ables_;
    // The constructor took the generic's shape; this puts in the one this volume holds now, which
    // a Box call may have replaced.
    instance->Box(shape_);
    // Of the state bits only the folded offset carries over.
    instance->state_ = static_cast<uint16_t>(state_ & eVS_OffsetFolded);
    return instance;
}

const eTag& eVolume::Name() const
{
    static const eTag none;
    return generic_ ? generic_->Name() : none;
}

const std::vector<eTag>& eVolume::Tags() const
{
    static const std::vector<eTag> none;
    return generic_ ? generic_->tags : none;
}

int eVolume::Type() const { return shape_ ? shape_->Type() : -1; }

// The origin of the placed volume, not a centre computed from the shape, so it also works without
// a shape.
Vec3 eVolume::Center()
{
    RefreshTransform();
    return transform_.world.Position();
}

const xTraceable::eTransform& eVolume::Transform()
{
    RefreshTransform();
    return transform_;
}

float eVolume::Cubature() const { return shape_ ? shape_->volume : 0.0f; }

// Density 2 with a cubature of 3 gives 6; a volume without a shape weighs 0.
float eVolume::Mass() const { return generic_ ? generic_->density * Cubature() : 0.0f; }

const eMaterial* eVolume::Material() const { return generic_ ? generic_->material : nullptr; }

xTraceable::eIntersection eVolume::Intersecting(const Vec3& point, xTraceable::eIntersectionPoint& result)
{
    if (!shape_)
        return xTraceable::INTERSECTION_NONE;
    RefreshTransform();
    return shape_->Intersecting(transform_, point, result);
}

// The shape picks the point in its own space and the world matrix places it. Without a shape the
// volume's position is the answer.
Vec3 eVolume::RandomInsidePoint()
{
    RefreshTransform();
    return shape_ ? transform_.world.Xform(shape_->RandomInsidePoint()) : transform_.world.Position();
}

// The points come straight from the shape, without the volume's transform applied, unlike
// RandomInsidePoint.
const std::vector<Vec3>& eVolume::RandomInsidePoints() const
{
    static const std::vector<Vec3> none;
    return shape_ ? shape_->RandomPoints() : none;
}

}  // namespace xEntity

// False for a null volume, so callers need not test first.
bool xScene::GetVolumeAble(const xEntity::eVolume* volume, int able) { return volume && volume->Able(able); }
