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

}  // namespace

void UnitAction::InstallGroupTests()
{
    groups_[0] = &Self;
    groups_[1] = &Related<false, Diplomacy::same>;
    groups_[2] = &Related<false, Diplomacy::ally>;
    groups_[3] = &Related<false, Diplomacy::enemy>;
    groups_[4] = &Related<false, Diplomacy::neutral>;
    groups_[5] = &Related<true, Diplomacy::same>;
    groups_[6] = &Related<true, Diplomacy::ally>;
    groups_[7] = &Related<true, Diplomacy::enemy>;
    groups_[8] = &Related<true, Diplomacy::neutral>;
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
    for (int group = 0; group < kGroups && !fits; ++group)
        fits = (record_->targets & (1u << group)) && groups_[group](owner, target);
    if (fits)
        weight = record_->weight;
    return fits;
}

}  // namespace Game::UnitActions
