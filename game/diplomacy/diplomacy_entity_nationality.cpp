// The nationality extender's kingdom, its change and its fatherland.
#include "game/diplomacy/diplomacy_entity_nationality.h"

#include "base/console.h"
#include "game/buildings/buildings_building.h"
#include "game/extenders/extenders_extender.h"
#include "game/stdlib/stdlib_report.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"

namespace Game {

int EntityNationality::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

int EntityNationality::KingdomOf(const xEntity::eEntity* entity)
{
    const EntityNationality* nationality = Extender<EntityNationality>(entity);
    return nationality ? nationality->kingdom : kNoKingdom;
}

void EntityNationality::SetKingdom(const KingdomDescriptor& to)
{
    if (to == descriptor && to.flags == descriptor.flags)
        return;
    const KingdomDescriptor from = descriptor;
    SetKingdomInPlace(to);
    if (xEntity::eEntity* owner = Owner()) {
        NC_NationalityChanged().Send(owner);
        const NationalityChanged data(owner, from, to);
        eEvent(EVENT_NATIONALITY_CHANGED, &data).Send();
    }
}

void EntityNationality::SetKingdomInPlace(const KingdomDescriptor& to)
{
    descriptor = to;
    Building::PartChanged(Owner());
}

const KingdomDescriptor* EntityNationality::CheckedFatherLand(const xEntity::eEntity* entity)
{
    const EntityNationality* nationality = CheckedExtender<EntityNationality>(entity);
    if (!nationality)
        return nullptr;
    if (!nationality->IsHaveFatherLand()) {
        ReportError(kNoFatherLandWhere, xEntity::Dump(entity) + " - " + kNoFatherLand +
                                            ": expression failed: extender->IsHaveFatherLand()");
        return nullptr;
    }
    return &nationality->fatherland;
}

const KingdomDescriptor& EntityKingdomDescriptor(const xEntity::eEntity* entity)
{
    static const KingdomDescriptor none;
    if (!entity)
        return none;
    if (const EntityNationality* nationality = Extender<EntityNationality>(entity))
        return nationality->descriptor;
    xConsole::eWriter(3) << "Entity with name <" << xEntity::Name(entity) << "> and id == "
                         << int(entity->Id()) << " with out nationality " << xConsole::endl;
    return none;
}

}  // namespace Game
