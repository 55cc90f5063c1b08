// The target-group tests of a unit action: the six of a description, by
// kingdom relation and by kind (unit or building), and the nine of the
// older records' target bits.
#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/inventoryitems_unit_action.h"
#include "game/units/units_unit.h"

namespace Game::UnitActions {
namespace {

using Relation = Diplomacy::WarRelation;

// The older records' groups:
//   0 the owner itself, 1 a fellow unit of its kingdom, 2 an allied unit,
//   3 an enemy unit, 4 a neutral unit, 5 a building of its kingdom,
//   6 an allied building, 7 an enemy building, 8 a neutral building.
constexpr int kRecordGroups = 9;
using RecordTest = bool (*)(const xEntity::eEntity* owner, const xEntity::eEntity* target);

template <bool Building, Relation R>
bool Related(const xEntity::eEntity* owner, const xEntity::eEntity* target)
{
    if (owner == target)
        return false;
    const bool kind = Building ? Extender<Game::Building>(target) != nullptr : Extender<Unit>(target) != nullptr;
    return kind && Diplomacy::EntitiesHaveRelation(owner, target, R);
}

bool Self(const xEntity::eEntity* owner, const xEntity::eEntity* target) { return owner == target; }

constexpr RecordTest kRecordTests[kRecordGroups] = {
    &Self,
    &Related<false, Diplomacy::same>,
    &Related<false, Diplomacy::ally>,
    &Related<false, Diplomacy::enemy>,
    &Related<false, Diplomacy::neutral>,
    &Related<true, Diplomacy::same>,
    &Related<true, Diplomacy::ally>,
    &Related<true, Diplomacy::enemy>,
    &Related<true, Diplomacy::neutral>,
};

bool IsUnit(const xEntity::eEntity* entity) { return entity && Extender<Unit>(entity) != nullptr; }
bool IsBuilding(const xEntity::eEntity* entity) { return entity && Extender<Game::Building>(entity) != nullptr; }

// "same" or "ally"; an entity without a fatherland has no relation.
bool Allied(const xEntity::eEntity* actor, const xEntity::eEntity* target)
{
    return Diplomacy::EntitiesHaveRelation(actor, target, Diplomacy::same) ||
           Diplomacy::EntitiesHaveRelation(actor, target, Diplomacy::ally);
}

bool Hostile(const xEntity::eEntity* actor, const xEntity::eEntity* target)
{
    return Diplomacy::EntitiesHaveRelation(actor, target, Diplomacy::enemy);
}

}  // namespace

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
    return target && target == actor;
}

bool UnitAction::IsAllyUnit(const UnitAction&, const xEntity::eEntity* actor, const xEntity::eEntity* target)
{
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

bool UnitAction::MakeHeal(const UnitAction&, HitInfo& hit)
{
    // The full amount before defence, as a negative damage.
    hit.targetDamage = -hit.targetDamageWithoutDefence;
    return true;
}

bool UnitAction::CanTarget(const xEntity::eEntity* owner, const xEntity::eEntity* target, float& weight) const
{
    weight = -1.0f;
    if (!record_ || !owner || !target) {
        if (!record_)
            CheckedRecord();
        return false;
    }
    bool fits = record_->targets == 0;
    for (int group = 0; group < kRecordGroups && !fits; ++group)
        fits = (record_->targets & (1u << group)) && kRecordTests[group](owner, target);
    if (fits)
        weight = record_->weight;
    return fits;
}

}  // namespace Game::UnitActions
