// The nine target-group tests of a unit action, by kingdom relation and
// by kind (unit or building).
#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/inventoryitems_unit_action.h"
#include "game/units/units_unit.h"

namespace Game::UnitActions {
namespace {

using Relation = Diplomacy::WarRelation;

template <bool Building, Relation R>
bool Related(const xEntity::eEntity* owner, const xEntity::eEntity* target)
{
    if (owner == target)
        return false;
    const bool kind = Building ? Extender<Game::Building>(target) != nullptr : Extender<Unit>(target) != nullptr;
    return kind && Diplomacy::EntitiesHaveRelation(owner, target, R);
}

bool Self(const xEntity::eEntity* owner, const xEntity::eEntity* target) { return owner == target; }

// The same for every action: one table for all, not a copy in each, so
// that an action is a few cache lines smaller.
constexpr UnitAction::GroupTest kGroupTests[UnitAction::kGroups] = {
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

}  // namespace

bool UnitAction::CanTarget(const xEntity::eEntity* owner, const xEntity::eEntity* target, float& weight) const
{
    weight = -1.0f;
    if (!record_ || !owner || !target) {
        if (!record_)
            CheckedRecord();
        return false;
    }
    bool fits = record_->targets == 0;
    for (int group = 0; group < kGroups && !fits; ++group)
        fits = (record_->targets & (1u << group)) && kGroupTests[group](owner, target);
    if (fits)
        weight = record_->weight;
    return fits;
}

}  // namespace Game::UnitActions
