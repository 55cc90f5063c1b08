// The paths finder and the stored form of a path info.
#include "game/ai/ai_paths_finder.h"

#include "game/ai/ai_attacker.h"
#include "game/ai/ai_mover.h"
#include "game/buildings/buildings_building.h"
#include "game/extenders/extenders_extender.h"
#include "game/stdlib/stdlib_report.h"
#include "game/units/units_action_manager.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"

namespace Game::AI {

// Turns a target into a point, an approach index and a stopping distance, and asks the unit's
// mover whether an exact path there exists. The finder takes one path handle when built, reuses it
// for each check and gives it back when destroyed. FindPathToEntity and FindAttackPath fill the
// caller's PathInfo through MakePathInfo, set its distance and end in CheckPath. A finder built
// without a mover answers true before anything is filled.
void PathInfo::Store(xIo::xSdl::eWriter& writer) const
{
    writer["index"] << int(index);
    writer["point"] << point.x << point.y << point.z;
    writer["distance"] << distance;
}

void PathInfo::Load(xIo::xSdl::eReader& reader)
{
    // Keys may come in any order; a field whose key is absent keeps the value it had before the
    // call.
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("index")) {
            index = reader.GetInt();
        } else if (it.IsKey("point")) {
            point.x = reader.GetFloat();
            point.y = reader.GetFloat();
            point.z = reader.GetFloat();
        } else if (it.IsKey("distance")) {
            distance = reader.GetFloat();
        } else {
            SkipItem(it);
        }
    }
}

PathsFinder::PathsFinder(xEntity::eEntity* unit) : unit_(unit)
{
    if (eIMover* mover = eIMover::Get(unit)) {
        valid_ = true;
        path_ = mover->CreatePathHandle();
    }
}

PathsFinder::~PathsFinder()
{
    if (!valid_)
        return;
    // The mover is looked up through unit_ again, so the unit must outlive the finder.
    if (eIMover* mover = eIMover::Get(unit_))
        mover->ReleasePath(path_);
}

bool PathsFinder::CheckPath(const PathInfo& path)
{
    eIMover* mover = eIMover::Get(unit_);
    if (!mover)
        return true;
    // The exact flag joins the flags the handle already has. Destination and distance are
    // overwritten on each call, so one handle serves many checks in turn.
    mover->SetPathFlags(path_, mover->GetPathFlags(path_) | PathFlag_Exact);
    mover->SetPathDestination(path_, Vec2(path.point.x, path.point.y));
    mover->SetAttackDistance(path_, path.distance);
    return mover->IsExactPathExist(path_);
}

bool PathsFinder::FindPath(xEntity::eEntity*, const PathInfo& path) { return !valid_ || CheckPath(path); }

bool PathsFinder::FindPathToEntity(xEntity::eEntity* target, PathInfo& path)
{
    if (!valid_)
        return true;
    MakePathInfo(target, path);
    path.distance = GetMeleeDistance(unit_, target);
    return CheckPath(path);
}

bool PathsFinder::FindAttackPath(int32_t kind, xEntity::eEntity* target, PathInfo& path)
{
    // True comes back here with path untouched, so its point and distance say nothing about the
    // target.
    if (!valid_)
        return true;
    MakePathInfo(target, path);
    const Attacker* attacker = Attacker::Get(unit_);
    if (!attacker)
        ReportError(kNoAttackerWhere, "Cannot find Attacker extender for entity \"" + xEntity::Name(unit_) + "\"");
    const UnitActions::ActionManager* actions = UnitActions::ActionManager::Of(unit_);
    if (!actions)
        ReportError(kNoActionsWhere,
                    "Cannot find ActionManager extender for entity \"" + xEntity::Name(unit_) + "\"");
    if (!attacker || !actions)
        return false;
    const UnitActions::ActionStaticData* action = attacker->BestAction(kind, target);
    // On this refusal path already holds the target's point and index, but still the caller's
    // distance.
    if (!action)
        return false;
    path.distance = action->ranged ? GetRangedDistance(unit_, target) : GetMeleeDistance(unit_, target);
    return CheckPath(path);
}

void MakePathInfo(const xEntity::eEntity* target, PathInfo& path)
{
    if (const Building* building = Extender<Building>(target)) {
        // Drawn anew on each call, so two calls for one building may give different points; a draw
        // of 1234567 gives index 34567. The index is kept with the point it produced.
        path.index = int32_t(xRnd::randomizer->Next() % 100000u);
        path.point = building->GetForcePointPosition(path.index);
        return;
    }
    path.index = -1;
    path.point = target ? target->Position() : Vec3(0.0f, 0.0f, 0.0f);
}

}  // namespace Game::AI
