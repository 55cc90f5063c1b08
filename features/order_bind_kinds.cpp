// Binding to a point and to a bone of another entity.
#include <cmath>
#include <string_view>

#include "base/text.h"
#include "features/order_bind.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/pp/pp_handle.h"
#include "scene/pp/pp_path.h"
#include "scene/pp/pp_task.h"

namespace xEntity::xOrder {

namespace {

// Limits each path search and also serves as the starting value when looking for the cheapest
// path.
constexpr float kMaxCost = 100000;

// Every bone from bone down, each before its children, whose name begins
// with prefix in any case.
void Matching(xBone::eBone* bone, std::string_view prefix, std::vector<xBone::eBone*>& out)
{
    const std::string_view name(bone->Name().c_str());
    // The length is checked first so that a shorter name cannot match. The prefix "load" accepts
    // "Load_01" but not "loa", and an empty prefix accepts all bones.
    if (name.size() >= prefix.size() && EqualNoCase(name.substr(0, prefix.size()), prefix))
        out.push_back(bone);
    // Parents come before children, and this order carries over to the places, where the first
    // fitting one is taken.
    for (xBone::eBone* child : bone->Childs())
        Matching(child, prefix, out);
}

}  // namespace

void eBindPosition::Init()
{
    // Exec calls Init at each start, so a restarted order begins with the strict check again.
    firstCheck_ = true;
    // An owner of radius 2 gives 3 here, and 13 once Exec has added its own margin.
    radius_ = Radius(Owner()) + 1.0f;
}

void eBindPosition::GetPlaces() { places_.push_back(TargetPosition()); }

bool eBindPosition::Inplace(int i) const
{
    // An owner that starts 0.5 away is still sent on a local move, because the first check allows
    // only 0.05. After that 0.8 is enough, so a move ending slightly off does not start another.
    // Calling this method uses up the strict check, so an extra call changes the outcome.
    const float within = firstCheck_ ? 0.05f : 0.8f;
    firstCheck_ = false;
    return Distance2(i) < within * within;
}

eOrder* eBindPosition::GetLocalBind()
{
    // Index 0 exists here: GetPlaces adds one place, and Replan asks for a local move only when
    // the places are not empty.
    xPather::xTask::ePoint task(places_[0], true);
    task.maxCost = kMaxCost;
    xPather::ePath path;
    if (!task.GetPath(xPather::eHandle(Owner()), path, OwnerPosition()))
        return nullptr;
    return Move(path, 0);
}

eBindBone::eBindBone(eEntity* target, const eTag& bone) : bone_(bone) { target_.Select(target, eTag()); }

void eBindBone::Init()
{
    // Radii of 2 and 3 give 15. Without a target the radius stays as it was, which does no harm
    // because Exec then fails right after Init.
    if (const eEntity* target = target_.Actor())
        radius_ = (Radius(Owner()) + Radius(target)) * 3.0f;
}

void eBindBone::GetPlaces()
{
    // bones_ and places_ run in parallel, with bone i standing at place i. Replan clears the
    // places before calling, so the bones must be cleared here to keep the indexes equal.
    bones_.clear();
    const eEntity* target = target_.Actor();
    // Returning without places makes the plan fail.
    if (!target || !target->Skeleton())
        return;
    Matching(target->Skeleton(), bone_.c_str(), bones_);
    for (const xBone::eBone* bone : bones_)
        places_.push_back(Vec2(bone->Position().x, bone->Position().y));
}

eOrder* eBindBone::GetInplaceBind(int i)
{
    const Vec2 place = places_[size_t(i)];
    const Vec2 offset = place - TargetPosition();
    // A bone practically at the target's own position asks for no particular heading.
    if (offset.x * offset.x + offset.y * offset.y <= 1e-10f)
        return nullptr;
    const Vec3& axis = bones_[size_t(i)]->MatrixWorld().AxisX();
    // The bone's world axis is laid flat on the ground; a nearly vertical one falls back to (1,
    // 0), as in Heading.
    Vec2 heading(axis.x, axis.y);
    if (heading.Norm2() <= 0.00001f)
        heading = Vec2(1, 0);
    else
        heading.Unify();
    Vec2 toward = OwnerPosition();
    // The turn needs a point, so one is set radius_ ahead of the owner along the bone's heading.
    // Facing it makes the owner parallel to the bone, not turned toward it.
    toward.DisplaceU(heading, radius_);
    return TurnToward(heading, eTarget(Vec3(toward.x, toward.y, Owner()->Position().z)));
}

eOrder* eBindBone::GetLocalBind()
{
    const xPather::eHandle handle(Owner());
    xPather::ePath best;
    float cheapest = kMaxCost;
    bool found = false;
    // Each bone costs one path search per plan, so a tag that matches many bones makes planning
    // dearer.
    for (const Vec2& place : places_) {
        xPather::xTask::ePointExact task(place);
        task.maxCost = kMaxCost;
        xPather::ePath path;
        // The comparison is strict, so of two equally cheap paths the earlier bone's is kept, and
        // a path costing exactly the limit is refused.
        if (!task.GetPath(handle, path, OwnerPosition()) || !(path.Cost() < cheapest))
            continue;
        cheapest = path.Cost();
        best = path;
        found = true;
    }
    // Null tells Replan that no bone can be reached, and the order fails.
    return found ? Move(best, 0) : nullptr;
}

void eBindBone::Load(xIo::xSdl::eReader& reader)
{
    eBind::Load(reader);
    // The target is read first and the bone's tag second, the sequence in which Store writes them.
    bone_ = eTag(reader.GetString());
}

void eBindBone::Store(xIo::xSdl::eWriter& writer) const
{
    eBind::Store(writer);
    writer << string(bone_.c_str());
}

eOrder* BindPosition(const Vec3& point) { return new eBindPosition(point); }

eOrder* BindBone(eEntity* target, const eTag& bone) { return new eBindBone(target, bone); }

}  // namespace xEntity::xOrder
