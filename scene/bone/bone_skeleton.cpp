// The skeleton: flag hooks, the view volume, view walks and painting.
#include "scene/bone/bone_skeleton.h"

#include <cmath>

#include "loombase/randomizer.h"
#include "render/light/light.h"
#include "scene/bone/internal/bone_pyramid.h"
#include "scene/bone/internal/bone_walk.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_skeleton_base.h"
#include "scene/land/land_queries.h"
#include "scene/scene/scene_state.h"
#include "scene/view/internal/view_box.h"
#include "scene/view/internal/view_for_bones.h"
#include "scene/view/view.h"
#include "scene/view/view_bone_bounds.h"
#include "scene/view/view_poly.h"

namespace {

using xBone::xInternal::EachView;

// How far the sun's rays from the top of the shadow casters are followed.
constexpr float kShadowReach = 10000.0f;

void Move(xGeometry::eBox3& box, const Vec3& delta)
{
    box.min += delta;
    box.max += delta;
}

// An empty box at one point, the seed that further boxes are added to.
xGeometry::eBox3 PointBox(const Vec3& p) { return xGeometry::eBox3{p, p}; }

}  // namespace

// The fixed volume is declared before the other boxes, so it is already initialized when they copy
// it. The tree serial comes from its member initializer, which gives each new skeleton a fresh
// number.
eSkeleton::eSkeleton()
    : fixedVolume_{Vec3(ZERO_VALUE), Vec3(ZERO_VALUE)},
      viewVolume_(fixedVolume_),
      shadowCastingVolume_(fixedVolume_),
      shadowVolume_(fixedVolume_),
      lastPosition_(ZERO_VALUE),
      renderId_(xEntity::NextRenderId()),
      animations_(xBone::eAnimationSystem::Dummy())
{
    Bit(eB_Skeleton, true);
    Name(xBone::root);
}

// The tree serial is not copied: its member initializer gives the copy a number of its own. The
// animation pointer starts at the shared empty system because the AnimationSystem call in the body
// already uses it.
eSkeleton::eSkeleton(const eSkeleton& other)
    : xBone::eBone(other),
      eSoftLinkable(),
      owner_(other.owner_),
      rebuildTimer_(other.rebuildTimer_),
      fixedVolume_(other.fixedVolume_),
      viewVolume_(other.viewVolume_),
      shadowCastingVolume_(other.shadowCastingVolume_),
      shadowVolume_(other.shadowVolume_),
      lastPosition_(other.lastPosition_),
      renderId_(other.renderId_),
      animations_(xBone::eAnimationSystem::Dummy()),
      // The pyramid holds the original, not the copy.
      flags_(other.flags_ & ~(eS_Marked | eS_Inserted)),
      groupMeshMode_(other.groupMeshMode_)
{
    Bit(eB_Skeleton, true);
    AnimationSystem(other.animations_);
}

eSkeleton::~eSkeleton()
{
    // Moves the global serial on, so that whoever remembers bones by LastTreeSerial sees that a
    // tree has gone.
    NextTreeSerial();
    DropAnimationSystem();
    // Change keeps the hooks from running for a skeleton that was never marked or filed.
    if (Change(eS_Marked, false))
        OnViewVolumeMarked();
    if (Change(eS_Inserted, false))
        OnViewVolumeInserted();
}

void eSkeleton::DropAnimationSystem()
{
    // The empty system is shared between skeletons and must not be discarded; only an own one is.
    if (animations_ != xBone::eAnimationSystem::Dummy())
        xBone::eAnimationSystem::Discard(animations_);
    animations_ = xBone::eAnimationSystem::Dummy();
}

void eSkeleton::CreateAnimationSystem()
{
    if (animations_ == xBone::eAnimationSystem::Dummy())
        animations_ = xBone::eAnimationSystem::Dummy()->GetInstance(this);
}

void eSkeleton::AnimationSystem(const xBone::eAnimationSystem* source)
{
    // An own system that has no animations survives a null or empty source; one with animations is
    // dropped in either case.
    if (animations_->HasAnimations())
        DropAnimationSystem();
    if (source && source->HasAnimations() && source != animations_) {
        DropAnimationSystem();
        animations_ = source->GetInstance(this);
    }
}

bool eSkeleton::Change(uint32_t bit, bool on)
{
    // Reports only real flips, so the setters built on it run their hooks once per change and a
    // repeated call does nothing.
    if (Has(bit) == on)
        return false;
    Set(bit, on);
    return true;
}

void eSkeleton::ViewVolumeMarked(bool on)
{
    if (Change(eS_Marked, on))
        OnViewVolumeMarked();
}

void eSkeleton::ViewVolumeInserted(bool on)
{
    if (Change(eS_Inserted, on))
        OnViewVolumeInserted();
}

void eSkeleton::ViewVolumeChanged(bool on)
{
    if (Change(eS_Changed, on))
        OnViewVolumeChanged();
}

void eSkeleton::UseInstancing(bool on)
{
    if (Change(eS_Instancing, on))
        OnUseInstancing();
}

void eSkeleton::OnViewVolumeChanged()
{
    // Only a live skeleton enters the pyramid's list of changed items; a raw prototype keeps the
    // changed bit without being marked.
    if (ViewVolumeChanged() && Live() && !ViewVolumeMarked())
        ViewVolumeMarked(true);
}

void eSkeleton::OnViewVolumeMarked()
{
    xSpatial::xView::xInternal::PyramidChanged(this, ViewVolumeMarked());
}

void eSkeleton::OnViewVolumeInserted()
{
    xSpatial::xView::xInternal::PyramidFile(this, ViewVolumeInserted(), GroundCentre());
}

void eSkeleton::OnUseInstancing()
{
    // Switched off: the skeleton renders itself again.
    if (!UseInstancing() && !animations_->IsDummy())
        animations_->Instance(nullptr, 0);
}

bool eSkeleton::Live() const { return owner_ && !owner_->Raw(); }

Vec3 eSkeleton::OwnerPosition() const { return owner_ ? owner_->Position() : Vec3(ZERO_VALUE); }

Vec2 eSkeleton::GroundCentre() const
{
    const Vec3 centre = viewVolume_.Center();
    return Vec2(centre.x, centre.y);
}

bool eSkeleton::ViewVolumeUpdate(bool force)
{
    // Goes through the setter, so a forced update also marks a live skeleton, and the test below
    // does not take it for up to date.
    if (force && !ViewVolumeChanged())
        ViewVolumeChanged(true);
    // Returns true without gathering any box: the volume is current, frozen, or belongs to no live
    // owner.
    if (!ViewVolumeChanged() || !Live() || ViewVolumeNoUpdate())
        return true;
    // Rebuilds follow what is painted, which differs between participants:
    // their phase must not draw from the game's synced sequence.
    const bool rebuild = force || xScene::ePeriodicTimer::Due(rebuildTimer_, 0.4f, xRnd::std);
    const Vec3 position = OwnerPosition();
    Vec3 delta = position;
    delta -= lastPosition_;
    // Neither moved nor due for a rebuild. The changed bit stays set, so a later call tries again.
    if (!rebuild && std::fabs(delta.x) <= 1e-5f && std::fabs(delta.y) <= 1e-5f && std::fabs(delta.z) <= 1e-5f)
        return false;
    // Taken before the boxes move, because the pyramid is told both the old and the new centre.
    const Vec2 oldCentre = GroundCentre();
    if (rebuild) {
        ViewVolumeRebuild();
        // Only a rebuild clears the bit. After a mere shift the bones may still have moved
        // relative to the owner, so the work stays pending until the timer falls due.
        ViewVolumeChanged(false);
    } else {
        // The boxes follow the owner by the same offset: an owner going from x 10 to x 12 shifts
        // them by 2. The fixed volume is relative to the owner and stays.
        Move(shadowCastingVolume_, delta);
        Move(viewVolume_, delta);
        Move(shadowVolume_, delta);
    }
    // The next shift is measured from here, after a rebuild as well as after a move.
    lastPosition_ = position;
    if (!ViewVolumeInserted())
        ViewVolumeInserted(true);
    else
        xSpatial::xView::xInternal::PyramidUpdate(this, oldCentre, GroundCentre());
    return rebuild;
}

void eSkeleton::ViewVolumeRebuild()
{
    const Vec3 position = OwnerPosition();
    // The file's box is relative to the owner, so it is copied and then moved to the owner's
    // position. It counts as a valid caster whatever its size.
    if (Has(eS_FixedVolume)) {
        shadowCastingVolume_ = fixedVolume_;
        Move(shadowCastingVolume_, position);
        Set(eS_ShadowValid, true);
    } else {
        shadowCastingVolume_ = PointBox(position);
        xBone::GetShadowCastingBox(this, shadowCastingVolume_);
        const xGeometry::eBox3& b = shadowCastingVolume_;
        // A shadow is worth following only when some edge is longer than 1: a box of 0.8 by 0.8 by
        // 1.5 counts, a cube of 0.8 does not.
        Set(eS_ShadowValid, b.max.x - b.min.x > 1.0f || b.max.y - b.min.y > 1.0f || b.max.z - b.min.z > 1.0f);
    }
    Set(eS_ShadowCastingChanged, true);
    if (Has(eS_FixedVolume)) {
        viewVolume_ = shadowCastingVolume_;
    } else {
        viewVolume_ = PointBox(position);
        // Every view counts, shown or not: one shown later must not fall out
        // of the pyramid's cells.
        xView::xInternal::TreeBox(this, viewVolume_, false, true);
        // Still exactly the seed point, so no view added anything. The margin gives the pyramid a
        // cube of 0.1 around the owner instead of an empty box.
        if (viewVolume_.min == position && viewVolume_.max == position) {
            const Vec3 margin(0.05f, 0.05f, 0.05f);
            viewVolume_.min -= margin;
            viewVolume_.max += margin;
        }
    }
    // Comes last because it starts from the shadow-casting box gathered above.
    if (ShadowVolumeValid())
        ShadowVolumeRebuild();
}

void eSkeleton::ShadowVolumeRebuild()
{
    shadowVolume_ = shadowCastingVolume_;
    Vec3 reach = xRender::xLight::Get(xRender::xLight::LIGHT_MAIN)->direction;
    reach *= kShadowReach;
    const xGeometry::eBox3& caster = shadowCastingVolume_;
    // Bit 0 of the counter picks the x side and bit 1 the y side, so corner 2 is minimum x with
    // maximum y.
    for (int corner = 0; corner < 4; ++corner) {
        const Vec3 top(corner & 1 ? caster.max.x : caster.min.x, corner & 2 ? caster.max.y : caster.min.y, caster.max.z);
        Vec3 end = top;
        end += reach;
        Vec3 hit;
        // A ray that meets no land within its reach adds nothing, and the volume then keeps at
        // least the caster's own box.
        if (xScene::LandIntersecting(top, end, &hit))
            xView::xInternal::Include(shadowVolume_, hit);
    }
}

void eSkeleton::InitViews()
{
    EachView(this, [this](eView* view) { view->OnInit(this); });
    // The colour is spread over the bones only for a live skeleton; a prototype's bones keep their
    // own.
    if (Live())
        OnColor();
}

void eSkeleton::Preload()
{
    EachView(this, [](eView* view) { view->Preload(); });
}

void eSkeleton::InitSkinBones()
{
    EachView(this, [this](eView* view) {
        // Cast is used only after the type test, since the tree may hold views of other kinds.
        if (view->Type() == ePolyView::static_type)
            ePolyView::Cast(view)->InitSkinMatrices(this);
    });
}

void eSkeleton::OnLoadEnd()
{
    // Only a raw prototype is prepared here; any other skeleton, or one without an owner, is left
    // alone.
    if (!owner_ || !owner_->Raw())
        return;
    InitSkinBones();
    UpdateShadowCaster();
    // The walk stops at the first view with either decal flag and then returns false, so the
    // negation means that at least one such view exists.
    const bool target = !xBone::xInternal::EachViewWhile(this, [](const eView* view) {
        return !view->Flag(eView::F_DECAL_TARGET) && !view->Flag(eView::F_DECAL_TARGET_DYNAMIC);
    });
    Set(eS_PolyExtraction, target);
}

void eSkeleton::MarkViewsDead()
{
    // The whole scene goes: no view needs telling.
    if (xScene::state.Unloading())
        return;
    const bool polyDead = PolyExtractionTarget();
    EachView(this, [polyDead](eView* view) { xView::xInternal::MarkDead(view, polyDead); });
}

void eSkeleton::OnColor()
{
    eBone::OnColor();
    const eRGBAColor color = Color();
    // Without an owner this is false, and the colour then goes to the bones unconditionally.
    const bool beforeSpawn = owner_ && !owner_->Spawned();
    xBone::WalkDepthFirst(this, [&](eBone* bone) {
        // Until the owner has spawned, a bone that shows its colour as a parameter and is not
        // white keeps it; the return skips just that bone, not the walk. After spawning the
        // skeleton's colour replaces it.
        if (beforeSpawn && bone->ExternalParams().Flag(EP_COLOR) && !(bone->Color() == xColors::WHITE))
            return;
        bone->Color(color);
    });
}

void eSkeleton::Render()
{
    ++rendered;
    // A shared render instance shows the animation at the owner's place.
    if (UseInstancing() && owner_)
        if (eBone* instance = animations_->Instance()) {
            // The instance may serve several skeletons, so it is placed at this owner anew before
            // each painting.
            instance->MatrixBase(Matrix34(owner_->Orientation(), owner_->Position()));
            instance->Render();
            ++rendered_by_instance;
            return;
        }
    eBone::Render();
    // The change counts as consumed once the skeleton has painted itself; the next
    // ViewVolumeRebuild sets it again.
    Set(eS_ShadowCastingChanged, false);
}

namespace xBone {

xEntity::eEntity* Owner(eBone* bone)
{
    eBone* root = bone ? bone->Root() : nullptr;
    // The cast is valid only because IsSkeleton is tested first; a null bone or a tree with a
    // plain root gives null.
    return root && root->IsSkeleton() ? static_cast<eSkeleton*>(root)->Owner() : nullptr;
}

string DumpOwner(eBone* bone) { return xEntity::Dump(Owner(bone)); }

bool OwnerIsRaw(eBone* bone)
{
    const xEntity::eEntity* owner = Owner(bone);
    // A bone without an owner does not count as raw.
    return owner && owner->Raw();
}

bool GroupMeshAllowed(eBone* bone)
{
    const xEntity::eEntity* owner = Owner(bone);
    // Without an owner the answer is no, so bones outside an entity are not grouped.
    return owner && !owner->Flag(xEntity::xFlags::no_group_mesh);
}

}  // namespace xBone
