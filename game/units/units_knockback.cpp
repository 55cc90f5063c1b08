// The knockback's run: the start, the launch, the flight, the landing and
// the stop, driven by the work-state notifications.
#include "game/units/units_knockback.h"

#include <cmath>
#include <type_traits>

#include "game/ai/ai_mover.h"
#include "game/ai/ai_placement.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_fog_visor.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_level.h"
#include "game/extenders/extenders_mana.h"
#include "game/inventoryitems/inventoryitems_action_effects_applier.h"
#include "game/units/internal/units_behaviour_lock.h"
#include "game/units/units_unit.h"
#include "game/utility/utility_entity.h"
#include "loombase/quant.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_physics_simulator_rigid.h"
#include "scene/land/land_queries.h"

namespace Game {
namespace {

// Throws a unit through the air in stages driven by notifications. Start locks the unit and stores
// the force and the hit, the MASS_FLY work state triggers Launch, and quants then run FlightQuant
// until Land puts the unit on the ground and applies the hit. Stop follows on the stand_ready work
// state, or straight from Land for a unit that is not alive. lastPos holds the force between Start
// and Launch, and a position afterwards. A run found active at spawn is not continued but wound up
// on the next quant.
const eTag massDamage("mass_damage");
const eTag massFly("MASS_FLY");
const eTag standReady("stand_ready");
const eTag idle("idle");
const eTag headPoint("head_fx_point");

// An entity without a mover counts as not blocked.
bool Blocked(const xEntity::eEntity* entity)
{
    const AI::eIMover* mover = Extender<AI::eIMover>(entity);
    return mover && AI::IsPositionBlockedFor(mover, Vec2(entity->Position().x, entity->Position().y));
}

// The lower limit becomes the current value; the old one is given back.
template <class T>
float RaiseFloor(T* extender)
{
    Utility::ValueBounds<float> value = extender->Value();
    const float saved = value.min;
    // A health of 60 in 0..100 gets the limits 60..100 and the function returns 0, so the value is
    // held at 60 or above until RestoreFloor puts the old limit back.
    value.min = value.current;
    value.Reclamp();
    if constexpr (std::is_same_v<T, Health>)
        extender->SetValue(value, true);
    else
        extender->SetValue(value);
    return saved;
}

// A saved limit below 0.000001, negative ones included, comes back as exactly 0; a limit of 5
// comes back as 5.
template <class T>
void RestoreFloor(T* extender, float saved)
{
    Utility::ValueBounds<float> value = extender->Value();
    value.min = saved < 1e-6f ? 0.0f : saved;
    value.Reclamp();
    if constexpr (std::is_same_v<T, Health>)
        extender->SetValue(value, true);
    else
        extender->SetValue(value);
}

void SpawnAtRoot(xEntity::eEntity* owner, const string& prototype)
{
    if (const xBone::eBone* root = owner->RootBone())
        Utility::SpawnLinkedEntity(owner, root->Name(), xEntity::xRaw::eId(prototype), 4, false, false);
}

void RemoveHeadEffects(xEntity::eEntity* owner)
{
    // The links are collected first, so unlinking inside the loop does not disturb the walk over
    // them.
    std::vector<xEntity::eLinker*> links;
    Utility::CollectLinks(owner, 4, links);
    for (xEntity::eLinker* link : links) {
        if (!link->UplinkBone() || link->UplinkBone()->Name() != headPoint)
            continue;
        // The child is read from the link before the link is undone.
        xEntity::eEntity* child = link->Owner();
        link->Unlink();
        xEntity::Delete(child, xEntity::DM_PLAIN);
    }
}

}  // namespace

int Knockback::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

bool Knockback::IsActive(const xEntity::eEntity* entity)
{
    const Knockback* knockback = Extender<Knockback>(entity);
    return knockback && knockback->active;
}

// Gives a unit vector along the horizontal part of the force, tilted upwards; the force's own z is
// ignored. For (3, 4, z) the direction is (0.6, 0.8), the lift (0.6, 0.8, 0.5) with squared length
// 1.25, and the result about (0.54, 0.72, 0.45). The 1e-10 tests avoid dividing by a length near
// zero.
Vec3 Knockback::LiftOf(const Vec3& force)
{
    Vec3 direction(force.x, force.y, 0.0f);
    const float d2 = direction.Norm2();
    direction = d2 > 1e-10f ? direction / std::sqrt(d2) : Vec3(Vec3::K.x, Vec3::K.y, 0.0f);
    Vec3 lift(direction.x, direction.y, 0.5f);
    const float l2 = lift.Norm2();
    return l2 > 1e-10f ? lift / std::sqrt(l2) : Vec3::K;
}

bool Knockback::Start(const Vec3& force, const HitInfo& hit)
{
    xEntity::eEntity* owner = Owner();
    // A second start would save the raised limits as the ones to restore.
    if (active || !owner || !xEntity::xPhysics::RigidSimulator(owner) || IsDead(owner) || Blocked(owner))
        return false;
    damage = hit;
    // The stored hit is applied on landing, and by then it must not carry the effect that began
    // this knockback.
    damage.RemoveFirst(UnitActions::LogicEffectKind::Knockback);
    // The interaction and behaviour locks are released in Stop; the floors, the level lock and the
    // fog are put back earlier, in Land.
    if (Unit* unit = Extender<Unit>(owner))
        unit->LockInteract();
    Units::LockBehaviourByKnockback(owner, true);
    if (Health* value = Health::Get(owner))
        health = RaiseFloor(value);
    if (Mana* value = Extender<Mana>(owner))
        mana = RaiseFloor(value);
    if (Level* level = Extender<Level>(owner))
        level->Lock(true);
    if (FogVisor* fog = Extender<FogVisor>(owner))
        fog->enabled = false;
    RemoveHeadEffects(owner);
    lastPos = force;
    // Set before the tag goes out, because OnNotify ignores work states while active is false.
    active = true;
    time = 0.0f;
    NotifyEnable<NC_WorkState>(true);
    NotifyEnable<NC_AnimationRequest>(true);
    TagNotify(massDamage).Send(owner);
    return true;
}

void Knockback::Launch()
{
    xEntity::eEntity* owner = Owner();
    // Copied out first, since lastPos is about to become a position.
    const Vec3 force = lastPos;
    owner->ConstrainMode(0);
    // Raised by one unit so that the first quant does not find the owner at ground level and land
    // it at once.
    lastPos = owner->Position() + Vec3(0.0f, 0.0f, 1.0f);
    owner->SetPlacement(&lastPos, nullptr);
    // One unit behind and below the owner as seen along the lift direction, because LiftOf returns
    // a vector of length 1.
    const Vec3 point = owner->Position() - LiftOf(force);
    launched_ = true;
    xEntity::ImpulsiveForce(owner, point, force);
    if (xEntity::xPhysics::eRigidBody* body = xEntity::xPhysics::RigidBody(owner)) {
        body->SetLinearDamping(0.0f);
        body->SetAngularDamping(0.5f);
        body->SetGravity(Vec3(0.0f, 0.0f, -10.0f));
        body->SetAngularVelocity(Vec3(0.0f, 0.0f, 0.0f));
        body->SetVelocity(Vec3(0.0f, 0.0f, 0.0f));
    }
    // The prototype name is built from the owner's: an entity named "a" spawns "a_flysnd".
    SpawnAtRoot(owner, xEntity::Name(owner) + "_flysnd");
    flying = true;
    QuantUse(true);
}

void Knockback::FlightQuant()
{
    xEntity::eEntity* owner = Owner();
    // lastPos still holds the position of the previous step, so a unit that enters a blocked place
    // is stopped and set back there.
    if (Blocked(owner)) {
        if (launched_)
            if (xEntity::xPhysics::eRigidBody* body = xEntity::xPhysics::RigidBody(owner)) {
                body->SetVelocity(Vec3(0.0f, 0.0f, 0.0f));
                body->SetAngularVelocity(Vec3(0.0f, 0.0f, 0.0f));
            }
        owner->SetPlacement(&lastPos, nullptr);
    }
    lastPos = owner->Position();
    // At or below the land, or at or below height 0, the flight is over.
    if (xScene::LandAltitude(Vec2(lastPos.x, lastPos.y)) >= lastPos.z || lastPos.z <= 0.0f) {
        Land();
        return;
    }
    time += eQuantImpl::delta;
    // The time limit ends a flight that never meets the ground.
    if (time > kFlightLimit)
        Land();
}

void Knockback::Land()
{
    xEntity::eEntity* owner = Owner();
    // Cleared first, so that an animation request arriving during the landing does not start a
    // second one.
    flying = false;
    SpawnAtRoot(owner, "falling_units_fx");
    lastPos.z = xScene::LandAltitude(Vec2(owner->Position().x, owner->Position().y));
    const Vec3 direction = owner->Forward();
    owner->SetPlacement(&lastPos, &direction);
    owner->ConstrainMode(1);
    // A flight that this object did not launch itself, such as one resumed after a spawn, has no
    // simulation to end here.
    if (launched_) {
        xEntity::xPhysics::SimulationEnd(owner);
        launched_ = false;
    }
    if (FogVisor* fog = Extender<FogVisor>(owner)) {
        fog->enabled = true;
        fog->OpenFog();
    }
    if (Level* level = Extender<Level>(owner))
        level->Lock(false);
    if (Mana* value = Extender<Mana>(owner))
        RestoreFloor(value, mana);
    // The floors go back before the hit is applied; with the raised limit still in place the
    // damage could not take health below its value at the start.
    if (Health* value = Health::Get(owner))
        RestoreFloor(value, health);
    if (!damage.effects.empty()) {
        SummonList summons;
        UnitActions::ActionLogicEffectsApplier::ApplyHit(damage, summons);
    }
    QuantUse(false);
    time = 0.0f;
    const Death* death = Extender<Death>(owner);
    // A living unit is sent to idle and stays active until stand_ready arrives. A dead one, or one
    // without a Death extender, is stopped at once.
    if (death && death->IsAlive())
        TagNotify(idle).Send(owner);
    else
        Stop();
}

void Knockback::Stop()
{
    NotifyEnable<NC_WorkState>(false);
    NotifyEnable<NC_AnimationRequest>(false);
    // From here on, work states are ignored until the next Start.
    active = false;
    if (Unit* unit = Extender<Unit>(Owner()))
        unit->UnlockInteract();
    Units::LockBehaviourByKnockback(Owner(), false);
}

void Knockback::OnNotify(xEntity::eNotify& notify)
{
    eExtender::OnNotify(notify);
    if (Notify<xEntity::NC_Rix>()) {
    } else if (Notify<NC_WorkState>(xEntity::eNF_Disabled)) {
        if (!active)
            return;
        const eTag& tag = static_cast<NC_WorkState&>(notify).name;
        if (tag == massFly) {
            // The launched_ test keeps a repeated MASS_FLY from launching the unit twice.
            if (xEntity::xPhysics::RigidSimulator(Owner()) && !launched_)
                Launch();
        } else if (tag == standReady) {
            Stop();
        }
    } else if (Notify<xEntity::NC_Quant>(xEntity::eNF_Disabled)) {
        // A resumed run is finished in one quant: landed if it was in the air, then stopped if the
        // landing left it active.
        if (resumed) {
            if (flying)
                Land();
            // A landing of a dead unit stopped it already.
            if (active)
                Stop();
            resumed = false;
            // Needed for a run that was active but not flying, where Land did not switch the
            // quants off.
            QuantUse(false);
        } else if (active) {
            FlightQuant();
        }
    } else if (NotifyFirst<NC_AnimationRequest>(xEntity::eNF_Disabled)) {
        // Any animation request during the flight brings the unit down early.
        if (active && flying)
            Land();
    } else if (Notify<xEntity::NC_Spawn>()) {
        if (active || flying) {
            // The winding up is left to the next quant; the notifications are enabled again
            // because Start, which normally does it, does not run here.
            resumed = true;
            QuantUse(true);
            NotifyEnable<NC_WorkState>(true);
            NotifyEnable<NC_AnimationRequest>(true);
        }
    }
}

}  // namespace Game
