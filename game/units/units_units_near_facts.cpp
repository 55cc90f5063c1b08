// What the units filed by place note of each unit for the look-ups for
// targets: whether it lives, may be touched, is a building and has its
// list's kingdom for fatherland, read when it is filed and again after a
// unit told of a change (its grid entry kept in step), and the whole list
// judged by its kingdom.
#include <algorithm>
#include <utility>

#include "game/buildings/buildings_building.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/internal/units_units_near.h"
#include "game/units/units_unit.h"
#include "scene/entity/entity.h"

namespace Game {

void UnitsNear::UnitChanged(const xEntity::eEntity* entity) { Pending(changed_, entity); }

bool UnitsNear::Living(const xEntity::eEntity& unit)
{
    if (!IsAlive(&unit) || Extender<Building>(&unit))
        return false;
    const Unit* own = Extender<Unit>(&unit);
    return !own || own->canInteract;
}

void UnitsNear::ReadFacts(uint32_t at)
{
    Slot& slot = slots_[at];
    Bucket& bucket = buckets_[slot.bucket];
    if (const bool living = Living(*slot.entity); living != slot.living) {
        slot.living = living;
        if (UnitsGrid::Filed* entry = bucket.grid.Find(at, slot.filed))
            entry->SetLiving(living);
    }
    const EntityNationality* nation = Extender<EntityNationality>(slot.entity);
    const bool foreign = !nation || !nation->IsHaveFatherLand() || nation->FatherLand().tag != bucket.kingdom.tag;
    if (foreign == slot.foreign)
        return;
    slot.foreign = foreign;
    if (foreign)
        ++bucket.foreign;
    else
        --bucket.foreign;
}

void UnitsNear::Reread(const xEntity::eEntity* entity)
{
    byEntity_.ForEach(entity, [&](uint32_t held) {
        if (Held(held, entity))
            ReadFacts(held);
    });
}

bool UnitsNear::AllOfLand(const Lists& lists, const Utility::EntitySmartVector& list)
{
    if (walkAll_)
        return false;
    const Bucket* bucket = Refreshed(lists, list);
    return bucket && bucket->foreign == 0;
}

}  // namespace Game
