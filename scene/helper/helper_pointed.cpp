/*
 * Places a helper on the land and shows it with an optional marker skeleton, which it owns.
 * Changes of position, from code or through reflection, go through OnPosition, which keeps height
 * and skeleton in step. The selection radius is worked out at the first Paint after a change of
 * skeleton.
 */
#include "scene/helper/helper_pointed.h"

#include "geometry/frustum.h"
#include "geometry/matrix34.h"
#include "render/context/camera.h"
#include "render/context/paint_targets.h"
#include "rix/serve_param.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_api_bones.h"
#include "scene/land/land_queries.h"
#include "scene/scene/scene_state.h"

namespace xHelper {
namespace {

// Without a marker model the editor selects within this radius.
constexpr float kPlainSelectRadius = 1.5f;

}  // namespace

ePointed::ePointed() = default;

ePointed::~ePointed() { delete skeleton_; }

const char* ePointed::RIX_Name() const { return "helper"; }

void ePointed::ViewSkeleton(xBone::eBone* skeleton)
{
    // Setting the same skeleton again must stop here, or the delete below would destroy the one
    // being kept.
    if (skeleton == skeleton_)
        return;
    delete skeleton_;
    skeleton_ = skeleton;
    // Zero marks the radius as not yet known; Paint computes it again.
    selectRadius_ = 0;
}

void ePointed::Position(const Vec3& p)
{
    if (p.x == position_.x && p.y == position_.y && p.z == position_.z)
        return;
    position_ = p;
    OnPosition();
}

void ePointed::OnPosition() { UpdatePosition(); }

void ePointed::UpdatePosition()
{
    // During a load the stored height is kept; otherwise the land's altitude replaces any z that
    // was passed in.
    if (!xScene::state.Loading())
        position_.z = xScene::LandAltitude(Vec2(position_.x, position_.y));
    if (skeleton_)
        skeleton_->MatrixBase(Matrix34(Matrix34::ID.Rotation(), position_));
}

bool ePointed::IsVisible() const
{
    if (!Visible() || !xRender::cameraPerspective)
        return false;
    // Tests the position as a point, so a marker model reaching into view does not count by
    // itself.
    return xGeometry::Intersecting(xRender::cameraPerspective->Frustum(), position_);
}

void ePointed::Paint()
{
    eHelper::Paint();
    if (selectRadius_ == 0) {
        selectRadius_ = kPlainSelectRadius;
        if (const ::eSkeleton* skeleton = xEntity::Skeleton(skeleton_)) {
            Vec3 half = skeleton->ViewVolume().max;
            half -= skeleton->ViewVolume().min;
            // Half the diagonal of the view volume: a box of 2 by 4 by 4 has the diagonal 6 and
            // gives 3.
            selectRadius_ = half.Norm() * 0.5f;
        }
    }
    if (!skeleton_)
        return;
    xRender::paintTargets = xRender::PT_SCENE;
    skeleton_->Render();
    xRender::paintTargets = 0;
}

void ePointed::RIX_Handle()
{
    // A set or a load may change the copy.
    Vec2 shown(position_.x, position_.y);
    xRix::Param("position", shown);
    // Only a real change moves the helper, so merely reading the parameter does not trigger
    // OnPosition.
    if (shown.x != position_.x || shown.y != position_.y) {
        position_.x = shown.x;
        position_.y = shown.y;
        OnPosition();
    }
    eHelper::RIX_Handle();
}

}  // namespace xHelper
