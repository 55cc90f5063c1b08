// The jailer: releasing held heroes to the buildings that take them.
#include "game/extenders/extenders_jailer.h"

#include <vector>

#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_guild.h"
#include "game/entitytrading/entitytrading_seller_queries.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_home.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_unit.h"
#include "scene/entity/entity.h"

namespace Game {
namespace {

// The held heroes as they are now: a release may take a hero out of the
// home while the walk goes on.
std::vector<xEntity::eEntity*> Held(const xEntity::eEntity* jail)
{
    const Home* home = CheckedExtender<Home>(jail);
    return home ? home->Inhabitants() : std::vector<xEntity::eEntity*>();
}

}  // namespace

Jailer::Jailer()
{
    SetHandler(EVENT_JAILER_FIRST);
    SetHandler(EVENT_JAILER_SECOND);
}

Jailer::~Jailer() = default;

int Jailer::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

void Jailer::HandleEvent(eEvent& event)
{
    if (!Owner())
        return;
    if (event == EVENT_JAILER_FIRST) {
        // The record names the building by its extender.
        if (const auto* data = dynamic_cast<const BuildingEvent*>(event.Data()); data && data->building)
            BuildingAnnounced(data->building->Owner());
    } else if (event == EVENT_JAILER_SECOND) {
        if (const auto* data = dynamic_cast<const Guild::eUnitAdded*>(event.Data()))
            GuildGained(data->building);
    }
}

void Jailer::BuildingAnnounced(xEntity::eEntity* building)
{
    if (!building)
        return;
    const std::vector<xEntity::eEntity*> held = Held(Owner());
    for (auto hero = held.rbegin(); hero != held.rend(); ++hero)
        if (*hero && EntityClasses::IsHero(*hero) && Unit::AssignOwnerBuilding(Extender<Unit>(*hero)))
            NC_Released().Send(*hero);
}

void Jailer::GuildGained(xEntity::eEntity* guild)
{
    for (xEntity::eEntity* hero : Held(Owner())) {
        if (!hero || !EntityClasses::IsHero(hero) || !Trading::ShopOfSellerSellsRaw(guild, hero->RawId()))
            continue;
        NC_Released().Send(hero);
        Unit::SetOwnerBuilding(hero, guild);
    }
}

}  // namespace Game
