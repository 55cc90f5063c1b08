// The attacker's target, force point, choice of action and update.
#include "game/ai/ai_attacker.h"

#include <algorithm>
#include <cmath>

#include "base/console.h"
#include "base/format.h"
#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_paths_finder.h"
#include "game/ai/internal/ai_attacker_reach.h"
#include "game/buildings/buildings_building.h"
#include "game/death/death_death.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/magic/magic_rpg_module.h"
#include "game/units/units_action_manager.h"
#include "game/units/units_unit.h"
#include "game/utility/utility_describe.h"
#include "geometry/vec2.h"
#include "loombase/randomizer.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_notify_codes.h"

namespace Game {
namespace {

// Boils a target and an alignment down to one status per update. SetTarget and Start arm the
// attacker, the quant notification then drives Update, and Stop undoes both. Update picks the best
// rated action, checks reach and facing, and starts the action itself once both hold. The reserved
// force point, kept as a level and an index, is shared by the aiming, the pursuit and the validity
// test, so it has to stay in step with the linked target.
const eTag chestPoint("chest_fx_point");
constexpr xConsole::eMode kInfo = 1;

// An active index of -1 means that nothing runs; a missing manager counts the same.
bool RunningAction(const UnitActions::ActionManager* actions) { return actions && actions->ActiveAction() != -1; }

// Takes the -1 of a failed choice and answers null. There is no upper check, so the index must
// come from this same manager.
const UnitActions::ActionStaticData* DescriptionOf(const UnitActions::ActionManager& actions, int index)
{
    return index < 0 ? nullptr : actions.Actions()[size_t(index)].Description();
}

}  // namespace

Attacker::~Attacker() { target_ = nullptr; }

int Attacker::FastId()
{
    // Drawn once, at the first call, and shared by all attackers from then on.
    static const int id = xEntity::NextFastId();
    return id;
}

Attacker* Attacker::Get(const xEntity::eEntity* entity) { return Extender<Attacker>(entity); }

void Attacker::OnNotify(xEntity::eNotify& notify)
{
    if (uint32_t(notify) == xEntity::NOTIFY_OWNER_SET) {
        // The active flag may already be set by a copy or a load before the owner is known, so the
        // quant subscription is brought into line with it here.
        Utility::SetQuantNotify(this, isActive_);
    } else if (Notify<xEntity::NC_Rix>()) {
    } else if (Notify<xEntity::NC_Quant>()) {
        Update();
    }
}

// Only links and reserves: on an attacker that is not active, Update goes on answering kNothing
// until Start.
void Attacker::SetTarget(xEntity::eEntity* target, int32_t alignment)
{
    target_ = target;
    alignment_ = alignment;
    if (Building* building = Extender<Building>(target))
        building->AcquireForcePoint(Owner(), pointLevel_, pointIndex_);
}

void Attacker::Start()
{
    status_ = kAttacking;
    isActive_ = true;
    Utility::SetQuantNotify(this, true);
    // Update does nothing while any lock bit is set, so a task lock left over would hold up the
    // new attack. The building bit survives: a lockState of 3 becomes 2, and the attacker still
    // waits for the construction.
    lockState &= ~kTaskLock;
}

void Attacker::Stop()
{
    UnitActions::ActionManager* actions = UnitActions::ActionManager::Of(Owner());
    if (RunningAction(actions))
        actions->CancelAction();
    // Must come before the lines below, since the release needs the target, the level and the
    // index that they clear.
    ReleaseForcePoint();
    target_ = nullptr;
    pointLevel_ = pointIndex_ = -1;
    isActive_ = false;
    Utility::SetQuantNotify(this, false);
    lockState &= ~kTaskLock;
}

void Attacker::ReleaseForcePoint()
{
    if (Building* building = Extender<Building>(target_.Get()))
        building->ReleaseForcePoint(Owner(), pointLevel_, pointIndex_);
}

// A point reserved at level 1 stops being valid once the building's current upgrade is 2, even if
// the index still exists. With 4 points the indices 0 to 3 pass; the sign is tested before the
// cast, which would turn -1 into a huge number.
bool Attacker::ForcePointValid() const
{
    const Building* building = Extender<Building>(target_.Get());
    if (!building)
        return false;
    const size_t points = building->GetForcePoints().BoneList().size();
    return pointIndex_ >= 0 && points > 0 && size_t(pointIndex_) < points &&
           building->CurrentUpgrade() == pointLevel_;
}

// Not const, because without a valid reservation a call with random off reserves a point as a side
// effect.
Vec3 Attacker::GetAttackPoint(bool random)
{
    xEntity::eEntity* target = target_.Get();
    Building* building = Extender<Building>(target);
    if (!building)
        return AimPoint(target);
    if (!ForcePointValid()) {
        if (random) {
            // The random pick reserves nothing, so the next call may answer another point. A draw
            // of 10 over 4 points gives index 2; with no points the index is 0, which avoids a
            // modulo by zero.
            const size_t points = building->GetForcePoints().BoneList().size();
            const uint32_t drawn = xRnd::randomizer->Next();
            return building->GetForcePointPosition(points ? int(drawn % points) : 0);
        }
        building->AcquireForcePoint(Owner(), pointLevel_, pointIndex_);
    }
    return building->GetForcePointPosition(pointIndex_);
}

Attacker::PursuePoint Attacker::GetPursuePoint()
{
    PursuePoint point;
    const Vec3 at = GetAttackPoint(false);
    point.x = at.x;
    point.y = at.y;
    const UnitActions::ActionManager* actions = UnitActions::ActionManager::Of(Owner());
    if (!actions)
        return point;
    // A running action keeps its own distance, so the pursuit does not change range halfway
    // through it. Otherwise the action is chosen as Update would choose it.
    const int index = RunningAction(actions) ? actions->ActiveAction() : ChooseAction(target_.Get(), *actions);
    if (const UnitActions::ActionStaticData* data = DescriptionOf(*actions, index))
        point.distance = AI::ApproachDistance(Owner(), target_.Get(), data->ranged);
    return point;
}

int Attacker::ChooseAction(const xEntity::eEntity* target, const UnitActions::ActionManager& actions) const
{
    return Choose(target, actions, alignment_);
}

int Attacker::Choose(const xEntity::eEntity* target, const UnitActions::ActionManager& actions, int32_t alignment)
{
    int best = -1;
    // The floor lies between the preset -1 and the ratings worth taking: an action that is
    // accepted but leaves its rating at -1 is not chosen.
    float bestRating = -0.5f;
    for (size_t i = 0; i < actions.Actions().size(); ++i) {
        const UnitActions::ActionStaticData* data = actions.Actions()[i].Description();
        float rating = -1.0f;
        if (!data || int32_t(data->alignment) != alignment ||
            !actions.CanTargetWithAction(static_cast<int>(i), target, rating))
            continue;
        // Strictly greater, so the earlier action wins a tie: ratings 0.2, 0.7, 0.7 give index 1.
        if (rating > bestRating) {
            best = static_cast<int>(i);
            bestRating = rating;
        }
    }
    return best;
}

int Attacker::ChooseActionFor(const xEntity::eEntity* target, int32_t alignment) const
{
    const UnitActions::ActionManager* actions = UnitActions::ActionManager::Of(Owner());
    return actions ? Choose(target, *actions, alignment) : -1;
}

const UnitActions::ActionStaticData* Attacker::BestAction(int32_t alignment, const xEntity::eEntity* target) const
{
    const UnitActions::ActionManager* actions = UnitActions::ActionManager::Of(Owner());
    return actions ? DescriptionOf(*actions, ChooseActionFor(target, alignment)) : nullptr;
}

Vec3 Attacker::AimPoint(const xEntity::eEntity* target)
{
    // Without a target the aim is the world origin, so callers must check the target themselves if
    // that matters.
    if (!target)
        return Vec3(0.0f, 0.0f, 0.0f);
    if (const xBone::eBone* bone = target->Skeleton() ? target->Skeleton()->Find(chestPoint) : nullptr)
        return bone->Position();
    return target->Position();
}

// A ladder of tests in which the first that settles the status returns. Later steps rely on
// earlier ones, so their order matters.
void Attacker::Update()
{
    xEntity::eEntity* owner = Owner();
    if (IsDead(owner)) {
        // Stop clears the flag, so a dead owner gives its point back once and later updates pass
        // straight through.
        if (isActive_)
            Stop();
        return;
    }
    if (!isActive_ || lockState != 0) {
        status_ = kNothing;
        return;
    }
    const AI::Behaviour* behaviour = Extender<AI::Behaviour>(owner);
    if (behaviour && behaviour->IsLocked()) {
        xConsole::eWriter(kInfo) << (format("Update attacker while locked behaviour <%1%, id %2%>.") %
                                     xEntity::Name(owner) % unsigned(owner->ActorId()))
                                        .str()
                                 << xConsole::endl;
        // The attack counts as still going on while the behaviour is locked, but no action is
        // chosen or started.
        status_ = kAttacking;
        return;
    }
    UnitActions::ActionManager* actions = UnitActions::ActionManager::Of(owner);
    // A running action is left to finish; target, reach and facing are not looked at again until
    // it ends.
    if (RunningAction(actions)) {
        status_ = kAttacking;
        return;
    }
    xEntity::eEntity* target = target_.Get();
    if (!target) {
        status_ = kFailed;
        return;
    }
    const int action = actions ? ChooseAction(target, *actions) : -1;
    // Without a manager the action is -1, so past this line the manager is not null and the action
    // has a description, as Choose skips those without one.
    if (action < 0 || IsDead(target)) {
        status_ = kNothing;
        return;
    }
    if (alignment_ == int32_t(UnitActions::ActionAlignment::Help)) {
        const Health* health = Extender<Health>(target);
        // Healing ends at full health: 100 of 100 gives kNothing, 99 of 100 goes on. A target
        // without the health extender is not held back here.
        if (health && health->Current() >= health->Max()) {
            status_ = kNothing;
            return;
        }
    }
    const Unit* unit = Extender<Unit>(target);
    if (unit && !unit->canInteract) {
        status_ = kFailed;
        return;
    }
    // Must precede GetAttackPoint below, which would quietly reserve a new point. A building
    // upgraded since the reservation thus ends in kFailed.
    if (Extender<Building>(target) && !ForcePointValid()) {
        status_ = kFailed;
        return;
    }
    if (!RPGModule::Get(owner)) {
        status_ = kNothing;
        return;
    }
    const bool ranged = DescriptionOf(*actions, action)->ranged;
    // A unit acting on itself has no distance to close and no direction to face, so it goes
    // straight to the start.
    if (target->Id() != owner->Id()) {
        const Vec3 point = GetAttackPoint(false);
        const Vec2 d(point.x - owner->Position().x, point.y - owner->Position().y);
        // Measured on the ground plane, with the radii taken off. Centres 5 apart with radii of 2
        // leave a gap of 3: an attack distance of 2.5 gives kCloseIn, one of 3 is in reach.
        const float gap = d.Norm() - AI::GetRadii(owner, target);
        if (gap > AI::AttackDistance(owner, ranged)) {
            status_ = kCloseIn;
            return;
        }
        // Guards the division when both stand on nearly the same spot. The threshold is a squared
        // length, so it means about 0.003 units.
        const Vec2 dir = d.Norm2() > 1e-5f ? Vec2(d.x / d.Norm(), d.y / d.Norm()) : Vec2::I;
        Vec2 facing(owner->Forward().x, owner->Forward().y);
        if (facing.Norm2() > 1e-10f)
            facing = Vec2(facing.x / facing.Norm(), facing.y / facing.Norm());
        // Rounding may take the product past either end; acos of it would
        // be NaN, which compares as facing the target.
        const float c = std::clamp(facing.x * dir.x + facing.y * dir.y, -1.0f, 1.0f);
        // The angle is in radians. Facing (1, 0) with the target towards (0, 1) gives a product of
        // 0 and an angle of about 1.571, so a tolerance of 0.3 asks for a turn.
        if (std::acos(c) >= AI::TurnTolerance(owner, ranged)) {
            status_ = kTurn;
            return;
        }
    }
    // Attacking means the action runs: the attacker starts it once the unit
    // stands in reach and faces the target. Nothing else in the fight does:
    // the arming tasks only move and turn the unit.
    float weight = -1.0f;
    // StartAction is tried only if CanStartAction agrees. A refusal by either gives kNothing but
    // leaves the attacker active, so the next update tries again.
    status_ = actions->CanStartAction(action, target, weight) && actions->StartAction(action, target) ? kAttacking
                                                                                                      : kNothing;
}

}  // namespace Game
