// The bind orders' shared algorithm: approach the target, choose among its
// places, finish with a local move and a turn; plan again when the target
// moves away.
#include "features/order_bind.h"

#include <cmath>
#include <memory>

#include "geometry/bounding_object.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/entity/entity_linker.h"
#include "scene/pp/pp_handle.h"
#include "scene/pp/pp_cost.h"
#include "scene/pp/pp_obstacles.h"

namespace xEntity::xOrder {

namespace {

// Used both as a bound on squared lengths and as the coordinate difference below which the owner
// counts as not having moved.
constexpr float kTiny = 0.00001f;
// Added to the radius each kind sets in Init, so that the choice among places begins some way
// before the kind's own radius.
constexpr float kApproach = 10.0f;
// The counter is tested with > before it is raised, so 21 escapes in a row are tried, numbered 0
// to 20, and the next one fails.
constexpr int kEscapes = 20;
// Within about 25° the heading is good enough.
constexpr float kFacing = 0.9f;

Vec2 Flat(const Vec3& p) { return Vec2(p.x, p.y); }

float Length2(const Vec2& v) { return v.x * v.x + v.y * v.y; }

// The first row of the orientation on the ground, or (1, 0).
Vec2 Heading(const Vec3& axis)
{
    Vec2 d(axis.x, axis.y);
    // An axis that points almost straight up has no usable ground direction and cannot be scaled
    // to unit length.
    if (d.Norm2() <= kTiny)
        return Vec2(1, 0);
    d.Unify();
    return d;
}

}  // namespace

int RequestBindPlaces()
{
    // The id is drawn from the shared request counter on the first call and kept from then on. It
    // depends on the order of first use, so it should not be stored between runs.
    static const int id = eEnum<eRequest, 0>::eDef::Get()++;
    return id;
}

Vec2 eBind::OwnerPosition() const { return Flat(Owner()->Position()); }

Vec2 eBind::TargetPosition() const { return Flat(target_.ExactPosition()); }

// The result is squared, so compare it with a squared threshold.
float eBind::Distance2(int i) const { return Length2(OwnerPosition() - places_[size_t(i)]); }

bool eBind::IsFailed() const
{
    const eEntity* entity = target_.Actor();
    return !entity || entity->Inactive();
}

eReport eBind::Exec(eCommand command)
{
    if (command == eC_Stop) {
        OnStopped();
        return eR_Done;
    }
    if (command == eC_Start) {
        // Init must come before the radius is enlarged: it sets the kind's radius anew, so a
        // restarted order does not add kApproach on top of the previous run's.
        Init();
        if (IsFailed())
            return eR_Failed;
        Flag(eF_StopOnHalt, true);
        radius_ += kApproach;
        chosen_ = 0;
        escapes_ = 0;
        state_ = S_Start;
        // A position far from everything makes the first Progressed call succeed, so a plan cannot
        // fail before the owner has had a chance to move.
        lastPosition_ = Vec2(1e38f, 1e38f);
        return Replan();
    }
    if (command != eC_Continue || IsFailed())
        return eR_Failed;
    // The approach is cut short as soon as the owner is within the radius; there is no need to
    // wait for the move to end.
    if (state_ == S_Approaching && Length2(OwnerPosition() - TargetPosition()) <= radius_ * radius_)
        return Replan();
    // The child's result is not passed on. Done or failed, Replan judges by where the owner now
    // stands.
    if (ExecuteChild(true) != eR_Running)
        return Replan();
    return TargetMoved() ? Replan() : eR_Running;
}

bool eBind::TargetMoved() const
{
    // Only the two moving states depend on where the target stood; during a finish or an escape
    // its movement does not interrupt the child.
    if (state_ != S_Approaching && state_ != S_Local)
        return false;
    const Vec2 now = TargetPosition();
    const float moved = Length2(now - targetPosition_);
    const float limit = state_ == S_Approaching ? radius_ : 1.6f;
    // The shift must also be large against the remaining way. With the owner 10 away the squared
    // shift must exceed 50, about 7.1 units, so a far target does not cause constant replanning.
    return moved > limit && moved > 0.5f * Length2(OwnerPosition() - now);
}

bool eBind::Progressed()
{
    const Vec2 here = OwnerPosition();
    // Standing still since the last move was given means that move achieved nothing. Replan then
    // fails, which is what ends an otherwise endless cycle of equal plans.
    if (std::fabs(here.x - lastPosition_.x) < kTiny && std::fabs(here.y - lastPosition_.y) < kTiny)
        return false;
    lastPosition_ = here;
    targetPosition_ = TargetPosition();
    return true;
}

eReport eBind::Replan()
{
    // The old child goes first, since each way out of here either installs a new one or ends the
    // order.
    StopChild();
    const Vec2 target = TargetPosition();
    if (Length2(OwnerPosition() - target) > radius_ * radius_) {
        if (!Progressed())
            return eR_Failed;
        // The goal of the approach is a disc around the target, not the target's point. The shape
        // is freed at the end of this block.
        std::unique_ptr<xGeometry::eBoundingObject> circle(xGeometry::eBoundingObject::Create("circle2"));
        auto* shape = static_cast<xGeometry::eBoundingTemplate<xGeometry::eCircle2>*>(circle.get());
        shape->center = target;
        shape->radius = radius_;
        Child(MoveTask(circle.get()));
        state_ = S_Approaching;
        return eR_Running;
    }
    // The places are rebuilt for each plan, as the target may have moved, so an index is valid
    // only until the next plan.
    places_.clear();
    GetPlaces();
    if (places_.empty())
        return eR_Failed;
    // The first place that accepts the owner wins, so the order in which GetPlaces adds them
    // decides between overlapping ones.
    for (int i = 0; i < int(places_.size()); ++i) {
        if (!Inplace(i))
            continue;
        // A null order means nothing is left to do and the bind is done. Otherwise the finishing
        // child runs, and when it ends a new plan comes through here again, normally to find null.
        eOrder* finish = GetInplaceBind(i);
        if (!finish) {
            chosen_ = i;
            return eR_Done;
        }
        Child(finish);
        state_ = S_Finishing;
        return eR_Running;
    }
    xPather::eHandle handle(Owner());
    handle.ignoredObstacles.Flag(xPather::OF_DAMAGE, true);
    handle.flags |= xPather::eHandle::networkObstacles;
    if (!xPather::IsPositionBlocked(handle, OwnerPosition())) {
        // Reaching free ground resets the count, so only escapes in an unbroken row add up to the
        // limit.
        escapes_ = 0;
        if (!Progressed())
            return eR_Failed;
        eOrder* local = GetLocalBind();
        if (!local)
            return eR_Failed;
        Child(local);
        state_ = S_Local;
        return eR_Running;
    }
    state_ = S_Escaping;
    // A linked owner gives up at once when blocked, without trying to step aside.
    if (escapes_ > kEscapes || Linked(Owner()))
        return eR_Failed;
    // No point aside this time: the next step tries again.
    Child(AvoidObstacles(handle, escapes_++));
    return eR_Running;
}

eOrder* eBind::TurnToward(const Vec2& dir, const eTarget& toward) const
{
    // Both vectors have unit length, so their dot product is the cosine of the angle between them:
    // 20° off gives 0.94 and needs no turn, 30° gives 0.87 and does.
    const float cosine = Heading(Owner()->Orientation().AxisX()).x * dir.x + Heading(Owner()->Orientation().AxisX()).y * dir.y;
    if (cosine >= kFacing)
        return nullptr;
    return Rotate(toward, 0);
}

eOrder* eBind::GetInplaceBind(int)
{
    const Vec2 to = TargetPosition() - OwnerPosition();
    // An owner standing on the target's position has no direction to face.
    if (Length2(to) <= kTiny)
        return nullptr;
    return TurnToward(Heading(Vec3(to.x, to.y, 0)), eTarget(target_.ExactPosition()));
}

bool eBind::Request(eRequest& request)
{
    if (request.type != RequestBindPlaces())
        return eSingle::Request(request);
    *static_cast<const std::vector<Vec2>**>(request.datum) = &places_;
    // The asker receives a pointer to the live vector, which the next plan clears and refills, so
    // it must not be kept.
    return true;
}

void eBind::Load(xIo::xSdl::eReader& reader) { target_.Load(reader); }

void eBind::Store(xIo::xSdl::eWriter& writer) const { target_.Store(writer); }

}  // namespace xEntity::xOrder
