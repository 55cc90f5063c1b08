// The target-group tests of a unit action: the six of a description, by
// kingdom relation and by kind (unit or building).
#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/inventoryitems_unit_action.h"
#include "game/units/units_unit.h"

namespace Game::UnitActions {
namespace {

// Decides whether a target belongs to a group by combining two questions: what kind of entity it
// is and how its kingdom stands to the actor's. InitTables puts these tests, and the hooks that
// adjust hit records, into arrays indexed by enum value. Score then walks the group tests that the
// description switches on, and BuildHits picks one hook by action type, so neither needs a switch
// of its own.
bool IsUnit(const xEntity::eEntity* entity) { return entity && Extender<Unit>(entity) != nullptr; }
bool IsBuilding(const xEntity::eEntity* entity) { return entity && Extender<Game::Building>(entity) != nullptr; }

// "same" or "ally"; an entity without a fatherland has no relation.
bool Allied(const xEntity::eEntity* actor, const xEntity::eEntity* target)
{
    return Diplomacy::EntitiesHaveRelation(actor, target, Diplomacy::same) ||
           Diplomacy::EntitiesHaveRelation(actor, target, Diplomacy::ally);
}

// Not the opposite of Allied: a pair with no relation, or with one other than these three, is
// neither allied nor hostile and fails the unit and building tests of both sides.
bool Hostile(const xEntity::eEntity* actor, const xEntity::eEntity* target)
{
    return Diplomacy::EntitiesHaveRelation(actor, target, Diplomacy::enemy);
}

}  // namespace

// The arrays have no initialisers, so each constructor must call this before a test or hook is
// used. A new action type needs a hook here and a larger kTypes, or BuildHits would index past the
// table.
void UnitAction::InitTables()
{
    groupTests_[int(ActionTargetGroup::Never)] = &NeverMatches;
    groupTests_[int(ActionTargetGroup::Self)] = &IsSelf;
    groupTests_[int(ActionTargetGroup::AllyUnit)] = &IsAllyUnit;
    groupTests_[int(ActionTargetGroup::AllyBuilding)] = &IsAllyBuilding;
    groupTests_[int(ActionTargetGroup::EnemyUnit)] = &IsEnemyUnit;
    groupTests_[int(ActionTargetGroup::EnemyBuilding)] = &IsEnemyBuilding;
    typeHooks_[int(ActionType::None)] = &KeepHit;
    typeHooks_[int(ActionType::Attack)] = &KeepHit;
    typeHooks_[int(ActionType::Heal)] = &MakeHeal;
}

bool UnitAction::NeverMatches(const UnitAction&, const xEntity::eEntity*, const xEntity::eEntity*) { return false; }

bool UnitAction::IsSelf(const UnitAction&, const xEntity::eEntity* actor, const xEntity::eEntity* target)
{
    // The null test keeps a missing actor and a missing target from counting as the same entity.
    return target && target == actor;
}

bool UnitAction::IsAllyUnit(const UnitAction&, const xEntity::eEntity* actor, const xEntity::eEntity* target)
{
    // The kind is asked first; IsUnit is false for null, so the relation is not looked up for a
    // missing target.
    return IsUnit(target) && Allied(actor, target);
}

bool UnitAction::IsAllyBuilding(const UnitAction&, const xEntity::eEntity* actor, const xEntity::eEntity* target)
{
    return IsBuilding(target) && Allied(actor, target);
}

bool UnitAction::IsEnemyUnit(const UnitAction&, const xEntity::eEntity* actor, const xEntity::eEntity* target)
{
    return IsUnit(target) && Hostile(actor, target);
}

bool UnitAction::IsEnemyBuilding(const UnitAction&, const xEntity::eEntity* actor, const xEntity::eEntity* target)
{
    return IsBuilding(target) && Hostile(actor, target);
}

bool UnitAction::KeepHit(const UnitAction&, HitInfo&) { return true; }

// Runs after the hit has been computed, since it overwrites the result: 40 before defence becomes
// a targetDamage of -40, whatever the defence had taken off.
bool UnitAction::MakeHeal(const UnitAction&, HitInfo& hit)
{
    // The full amount before defence, as a negative damage.
    hit.targetDamage = -hit.targetDamageWithoutDefence;
    return true;
}

}  // namespace Game::UnitActions
