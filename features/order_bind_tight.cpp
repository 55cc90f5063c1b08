// Binding tight up to another entity: along the straight way to where it
// meets the target's outline when that way is good enough.
#include <cmath>

#include "features/order_bind.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api_physics.h"
#include "geometry/bounding_object.h"
#include "geometry/compound.h"
#include "scene/entity/entity_zone.h"
#include "scene/entity/entity_zones.h"
#include "scene/pp/pp_goals.h"
#include "scene/pp/pp_grider.h"
#include "scene/pp/pp_handle.h"
#include "scene/pp/pp_linear_path.h"
#include "scene/pp/pp_path.h"

namespace xEntity::xOrder {

namespace {

// A straight way costing this much or more is not accepted, however short it is.
constexpr float kBlocked = 100000;

// to moved toward from by distance, never past from.
Vec2 Shortened(const Vec2& from, const Vec2& to, float distance)
{
    Vec2 back = from - to;
    const float length = back.Norm();
    // With the points 10 apart and a distance of 3 the result lies 7 from the start. When they are
    // 3 or less apart the start itself is returned, so the owner never has to back away.
    if (length <= distance)
        return from;
    back.Unify();
    Vec2 out = to;
    out.DisplaceU(back, distance);
    return out;
}

// Reached where the mover touches the target's areas.
class eTouchGoal : public xPather::xGoal::eTouchArea {
public:
    eTouchGoal(xPather::ePath& path, const xPather::eHandle& handle, const Vec2& start, const Vec2& target,
               const xGeometry::eBoundingObject* area)
        : eTouchArea(path, handle, start, target, area)
    {
    }
};

}  // namespace

eBindTight::eBindTight(eEntity* target, bool align, float distance) : distance_(distance), align_(align)
{
    target_.Select(target, eTag());
}

// An owner of radius 1, a target of radius 2 and a distance of 0.5 give 9.5, before Exec adds its
// margin.
void eBindTight::Init() { radius_ = 4.0f * Radius(target_.Actor()) + distance_ + Radius(Owner()); }

void eBindTight::GetPlaces()
{
    // The flag describes the current plan only; Inplace and GetLocalBind read it, so a result from
    // an earlier plan must not survive.
    tight_ = false;
    const eEntity* target = target_.Actor();
    if (target) {
        const Vec2 from = OwnerPosition();
        Vec2 to = TargetPosition();
        // Without align_ the distance is kept from the target's position, so the end is pulled
        // back before the line is fitted to the target. With align_ it is kept from the fitted
        // end, further below.
        if (distance_ != 0 && !align_)
            to = Shortened(from, to, distance_);
        xPather::eLinearPath line(xPather::eHandle(Owner()), from, to);
        line.AlignToObject(target);
        float cost = line.EvaluateCost(nullptr);
        const float expected = line.ExpectedCost();
        // A way counts as good up to half dearer than expected: with 10 expected, 14 passes and 15
        // does not. Very short ways, expected below 1.6, pass at any cost under kBlocked, since a
        // small detour there would upset the ratio.
        if (cost < 1.5f * expected || (cost < kBlocked && expected < 1.6f)) {
            if (distance_ != 0 && align_) {
                line.end = Shortened(from, line.end, distance_);
                // The line has just become shorter, so its cost is taken again; GetLocalBind
                // builds the path with this value.
                cost = line.EvaluateCost(nullptr);
            }
            tight_ = true;
            tightCost_ = cost;
            places_.push_back(line.end);
            return;
        }
    }
    // Reached with no target or with a poor straight way. tight_ is still false, so the looser
    // check and the area search apply.
    places_.push_back(TargetPosition());
}

bool eBindTight::Inplace(int i) const
{
    // Around the target's centre the owner can seldom get close, so the loose case accepts
    // anything within 1.6.
    if (!tight_)
        return Distance2(i) < 1.6f * 1.6f;
    const eEntity* target = target_.Actor();
    // A standing target is approached to 0.25; a moving one shifts between plans, so 1.5 is
    // enough.
    const float within = !target || Stationary(target) ? 0.25f : 1.5f;
    // Index 0 serves for i, as GetPlaces adds a single place.
    return Distance2(0) < within * within;
}

eOrder* eBindTight::GetLocalBind()
{
    if (tight_) {
        // The line runs from the owner's present position to the place found by GetPlaces in the
        // same plan, so the stored cost still fits and is not evaluated again.
        xPather::eLinearPath line(xPather::eHandle(Owner()), OwnerPosition(), places_[0]);
        xPather::ePath path;
        line.GetPath(tightCost_, path);
        return Move(path, 4);
    }
    if (const eEntity* target = target_.Actor()) {
        // The target's placed obstacle zones are gathered into one compound, so touching a single
        // one of them is enough to arrive. Clones are added, which leaves the zones' own shapes
        // alone.
        xGeometry::eBoundingTemplate<xGeometry::eCompound<Vec2>> areas;
        if (const eZones* zones = Zones(target))
            for (const eZone* zone : *zones)
                if ((zone->area.Kind() & ZK_OBSTACLE) && zone->area.Id() >= 0 && zone->Placed())
                    areas.Add(zone->Placed()->Clone());
        if (!areas.children.empty()) {
            xPather::ePath path;
            eTouchGoal goal(path, xPather::eHandle(Owner()), OwnerPosition(), TargetPosition(), &areas);
            // The search writes its result into path through the goal, so path must outlive the
            // goal and is tested only afterwards.
            xPather::eGrider().Search(goal);
            if (path.IsValid())
                return Move(path, 0);
        }
    }
    // The last resort when the target has no such zones or the search finds no way: an ordinary
    // move to its position, which Inplace ends within 1.6.
    return MoveTask(TargetPosition());
}

void eBindTight::Load(xIo::xSdl::eReader& reader)
{
    eBind::Load(reader);
    // Align comes before distance, matching Store; changing one side alone would misread saved
    // orders.
    reader >> align_ >> distance_;
}

void eBindTight::Store(xIo::xSdl::eWriter& writer) const
{
    eBind::Store(writer);
    writer << align_ << distance_;
}

eOrder* BindTight(eEntity* target, bool align, float distance) { return new eBindTight(target, align, distance); }

}  // namespace xEntity::xOrder
