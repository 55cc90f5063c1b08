// The rule by which a unit is given a building of its kingdom to belong to:
// a lord goes to its kingdom's first hall of lords; any other unit to the
// first building whose seller would take one of its kind now, else to the
// building where the hero of the lowest level below its own gives up its
// place.
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/entitytrading/entitytrading_seller_queries.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_level.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_unit.h"
#include "scene/entity/entity.h"

namespace Game {
namespace {

// The building chosen and the member that gives up its place there.
struct Placement {
    xEntity::eEntity* building = nullptr;
    xEntity::eEntity* displaced = nullptr;
};

bool OfKingdom(const xEntity::eEntity* building, const KingdomDescriptor& kingdom)
{
    const EntityNationality* nation = Extender<EntityNationality>(building);
    return nation && nation->IsHaveFatherLand() && nation->FatherLand() == kingdom;
}

Placement HallOfLords(const std::vector<xEntity::eEntity*>& buildings, const KingdomDescriptor& kingdom)
{
    for (xEntity::eEntity* building : buildings)
        if (OfKingdom(building, kingdom) && EntityClasses::IsHallOfLords(building))
            return {building, nullptr};
    return {};
}

Placement GuildTaking(const std::vector<xEntity::eEntity*>& buildings, const KingdomDescriptor& kingdom,
                const xEntity::eEntity* unit)
{
    const xEntity::xRaw::eId kind = unit->RawId();
    // The level a displaced hero must stay below: the unit's own until a
    // hero is found, then that hero's; equal levels keep the earlier one.
    int below = Level::LevelOf(unit);
    Placement placement;
    for (xEntity::eEntity* building : buildings) {
        const Building* guild = Extender<Building>(building);
        if (!guild || !OfKingdom(building, kingdom) || !Trading::ShopOfSellerSellsRaw(building, kind))
            continue;
        // The guild has room for one more of the kind.
        if (Trading::SellerAllowsRaw(building, kind, false))
            return {building, nullptr};
        for (xEntity::eEntity* member : guild->Members()) {
            if (!member || !EntityClasses::IsHero(member))
                continue;
            const int level = Level::LevelOf(member);
            if (level < below) {
                below = level;
                placement = {building, member};
            }
        }
    }
    return placement;
}

}  // namespace

bool Unit::AssignOwnerBuilding(Unit* unit)
{
    xEntity::eEntity* entity = unit ? unit->Owner() : nullptr;
    if (!entity)
        return false;
    // A unit without a kingdom is reported and left without a building.
    const bool hasKingdom = EntityNationality::CheckedFatherLand(entity) != nullptr;
    unit->ownerBuilding_ = nullptr;
    BuildingObserver* observer = BuildingObserver::Get();
    if (!hasKingdom || !observer)
        return false;
    const KingdomDescriptor& kingdom = Extender<EntityNationality>(entity)->FatherLand();
    const std::vector<xEntity::eEntity*>& buildings = observer->Buildings();
    const Placement placement =
        unit->HasLordId() ? HallOfLords(buildings, kingdom) : GuildTaking(buildings, kingdom, entity);
    if (!placement.building)
        return false;
    if (placement.displaced) {
        if (Unit* displaced = Extender<Unit>(placement.displaced))
            displaced->ownerBuilding_ = nullptr;
        Extender<Building>(placement.building)->RemoveGuildEntity(placement.displaced);
    }
    SetOwnerBuilding(entity, placement.building);
    return true;
}

}  // namespace Game
