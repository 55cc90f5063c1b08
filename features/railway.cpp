// A track segment: its definition and keys, its place in the scene's list,
// its views and the switch.
#include "features/railway.h"

#include <algorithm>
#include <cmath>

#include "base/debug.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "io/sdl_token.h"
#include "rix/serve_param.h"
#include "scene/bone/bone_animation.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api_bones.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_ns_custom.h"
#include "scene/pp/pp_trajectory.h"

namespace xEntity {

namespace {

// Reads, stores and edits a track segment and reacts to its entity's notifications. The block's
// points and paths go into a shape that a prototype and its instances share until one of them
// reads into it. Spawning builds the trajectories, lists the segment in the scene and sets its
// views; after that ActivePath and Broken change the state and keep views, animation and script
// events in step with it.
constexpr xDebug::eWhere kTooManyPaths{"railway_extender", 1};
constexpr xDebug::eWhere kBadLinkPoint{"railway_extender", 2};

void SwitchNames(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    // The order is that of the path indices: ActivePath shows "right" for path 0 and "left" for
    // path 1.
    items.items.push_back("right");
    items.items.push_back("left");
}

xBone::eAnimationSystem* AnimationsOf(const eEntity* entity)
{
    const eSkeleton* skeleton = entity ? entity->Skeleton() : nullptr;
    return skeleton ? skeleton->Animations() : nullptr;
}

}  // namespace

eRailway::eRailway() : shape_(std::make_shared<eShape>()) {}

// The shape is shared, not copied. Trajectories, world points and the user count start empty, and
// the copy is not in the scene's list until it spawns.
eRailway::eRailway(const eRailway& other)
    : eExtender(other), shape_(other.shape_), activePath_(other.activePath_), broken_(other.broken_)
{
}

eRailway::~eRailway()
{
    // SE_Find is used because Get would make a list on first use, just to leave it.
    if (eBase* base = eBase::SE_Find())
        std::erase(base->segments, this);
}

eRailway::eShape& eRailway::OwnShape()
{
    // Copy on write: with a prototype and two instances the count is 3, so reading into one clones
    // the shape and the other two keep theirs.
    if (shape_.use_count() > 1)
        shape_ = std::make_shared<eShape>(*shape_);
    return *shape_;
}

void eRailway::ReadPath(xIo::xSdl::eReader& reader)
{
    eShape& shape = OwnShape();
    if (shape.pathCount >= 2)
        xDebug::Error(kTooManyPaths, "Too many paths for railway segment!");
    // Unread places stay kNone: "path 0 1" gives a line from 0 to 1, "path 0 2 1" an arc from 0 to
    // 1 through 2. Link points must be read before the paths that name them.
    std::array<uint8_t, 3> path{kNone, kNone, kNone};
    for (uint8_t& index : path) {
        if (!reader.Test(xIo::xSdl::lexInt))
            break;
        int value = 0;
        reader >> value;
        // Checked as read: an index past 255 must not wrap onto a point.
        if (value < 0 || size_t(value) >= shape.linkPoints.size())
            xDebug::Error(kBadLinkPoint, "Invalid LinkPoint number!");
        index = uint8_t(value);
    }
    shape.paths[size_t(shape.pathCount++)] = path;
}

void eRailway::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    // A prototype's block ends with its shape finished: the points it read
    // are taken from the sprite's axis, those of an earlier block stay.
    const bool raw = Owner() && Owner()->Raw();
    // If an earlier block left 3 points and this one adds 2, Build shifts just indices 3 and 4.
    if (raw && (item.Flags() & xIo::xSdl::eReaderIterator::opening))
        builtPoints_ = shape_->linkPoints.size();
    if (raw && (item.Flags() & xIo::xSdl::eReaderIterator::closing))
        Build();
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    if (item.IsKey("activepath")) {
        item >> activePath_;
    } else if (item.IsKey("broken")) {
        item >> broken_;
    } else if (item.IsKey("linkpoint")) {
        Vec2 p(0, 0);
        item >> p.x >> p.y;
        OwnShape().linkPoints.push_back(p);
    } else if (item.IsKey("path")) {
        ReadPath(item.Reader());
    }
}

// Link points and paths are not written; an instance gets them from its prototype in MakeInstance.
void eRailway::Store(xIo::xSdl::eWriter& writer, const eResource*) const
{
    if (activePath_ != 0)
        writer["activepath"] << activePath_;
    if (broken_)
        writer["broken"] << broken_;
}

void eRailway::MakeInstance(const eResource* base, unsigned long key)
{
    eExtender::MakeInstance(base, key);
    if (const auto* prototype = dynamic_cast<const eRailway*>(base)) {
        activePath_ = prototype->activePath_;
        broken_ = prototype->broken_;
        shape_ = prototype->shape_ ? prototype->shape_ : std::make_shared<eShape>();
    }
}

void eRailway::RIX_Handle()
{
    eExtender::RIX_Handle();
    if (shape_->pathCount > 1) {
        // The edit goes to a copy, so that a change passes through ActivePath, which may refuse it
        // and also updates the views.
        int32_t path = activePath_;
        const xRix::eValueInfo names = xRix::MakeSelectInfoEx(&SwitchNames, nullptr);
        if (xRix::Param("switch", path, &names) & xRix::eServeChanged)
            ActivePath(path);
    }
    bool broken = broken_;
    if (xRix::Param("broken", broken) & xRix::eServeChanged)
        Broken(broken);
}

void eRailway::OnNotify(eNotify& notify)
{
    if (Notify<NC_GetSpawnPriority>()) {
        static_cast<NC_GetSpawnPriority&>(notify).Value(0);
    } else if (Notify<NC_Spawn>()) {
        // An entity spawned where it was made was never told a placement.
        UpdateTrajectories();
        // Listed after its trajectories are built, so a search of the list meets finished
        // geometry.
        if (shape_->pathCount > 0)
            if (eBase* base = eBase::Get())
                base->segments.push_back(this);
        OnBroken();
    } else if (Notify<NC_Placement>()) {
        UpdateTrajectories();
    } else if (Notify<NC_EditorPlacement>()) {
        UpdateLinkedPosition();
    } else if (Notify<NC_Paint>()) {
        Paint();
    }
}

const xPather::xTrajectory::eBasic* eRailway::Trajectory() const
{
    // With one path and an active index of 1 the second slot is empty, so the result is null here
    // too.
    return broken_ ? nullptr : trajectories_[size_t(std::clamp(activePath_, 0, 1))].get();
}

float eRailway::SqrDistance(const Vec2& point, Vec2& closest) const
{
    const xPather::xTrajectory::eBasic* trajectory = Trajectory();
    // Without a trajectory the closest point is left untouched, so callers must look at the
    // distance first.
    return trajectory ? trajectory->SqrDistance(point, closest) : 1e38f;
}

void eRailway::ShowView(const char* name, bool on)
{
    if (Owner())
        ProcessViews(Owner(), on ? PVC_SHOW : PVC_HIDE, eTag(), eTag(name));
}

void eRailway::ActivePath(int index)
{
    if (users_ != 0)
        return;
    // Toggling turns 0 into 1 and 1 into 0. With a single path the clamp below brings the 1 back
    // to 0, and its max keeps the upper bound from falling below 0 when there are no paths.
    if (index < 0)
        index = 1 - activePath_;
    index = std::clamp(index, 0, std::max(shape_->pathCount - 1, 0));
    const bool changed = index != activePath_;
    activePath_ = index;
    // The index is kept while broken, but the views wait until OnBroken calls here again after the
    // repair.
    if (broken_)
        return;
    if (shape_->pathCount < 2) {
        ShowView("working", true);
        return;
    }
    const bool spawned = Owner() && Owner()->Spawned();
    // Before the spawn an unchanged index goes this way as well, so that the views and the
    // animation's pose get their starting state.
    if (changed || !spawned) {
        ShowView(index == 0 ? "left" : "right", false);
        ShowView(index == 0 ? "right" : "left", true);
        // The switch's animation runs forward toward path 0 and back toward
        // path 1; before the spawn it stands at once where it ends.
        static const eTag animation("switch");
        if (xBone::eAnimationSystem* animations = AnimationsOf(Owner())) {
            if (spawned)
                animations->Start(animation, xBone::ANM_START, index == 0 ? 1.0f : -1.0f);
            else
                animations->Wind(animation, index == 0 ? xBone::ANM_END : xBone::ANM_BEGIN);
        }
        if (Owner())
            NS_Custom(index == 0 ? "switch_right" : "switch_left", Owner()).Send();
    } else {
        // The same path again, as after a repair: its view is shown, with no animation and no
        // event.
        ShowView(index == 0 ? "right" : "left", true);
    }
}

void eRailway::Broken(bool on)
{
    if (on == broken_)
        return;
    broken_ = on;
    OnBroken();
}

void eRailway::OnBroken()
{
    if (broken_) {
        for (const char* view : {"right", "left", "working"})
            ShowView(view, false);
        ShowView("broken", true);
    } else {
        ShowView("broken", false);
        ActivePath(activePath_);
    }
}

}  // namespace xEntity
