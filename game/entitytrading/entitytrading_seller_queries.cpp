// The sellers' answers to units, guilds and the interface.
#include "game/entitytrading/entitytrading_seller_queries.h"

#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_observer.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_knockback.h"
#include "game/units/units_unit.h"
#include "scene/entity/entity.h"

namespace Game::Trading {
namespace {

// Answers what buildings sell by walking either a seller's current orders for the flag or its
// shop's full price list. ShopOfSellerSellsRaw and SellerAllowsRaw first demand a ready building
// through ReadySeller, whereas SellerOffersUnit does its own construction check and
// FindUnitUpgradeOffers makes none. A missing seller is a plain no, or no offer found. The upgrade
// search is not read-only, since it writes the asking unit into the offers it visits.
bool IsUnitOf(const Commodity* commodity, const xEntity::xRaw::eId& raw)
{
    const auto* unit = CommodityCast<CommodityUnit>(commodity);
    return unit && unit->rawId == raw;
}

// The entity's seller when it is a ready selling building.
EntitySeller* ReadySeller(const xEntity::eEntity* entity)
{
    const Building* building = Extender<Building>(entity);
    EntitySeller* seller = Extender<EntitySeller>(entity);
    // The building is tested for null first because IsSellingBuildingReady takes a null building
    // as ready.
    return building && seller && IsSellingBuildingReady(building) ? seller : nullptr;
}

}  // namespace

bool IsSellingBuildingReady(const Building* building)
{
    // With in_build set, level 0 is not ready, but level 1 is: a building that is being raised
    // further goes on trading.
    return !building || !building->in_build || building->CurrentUpgrade() > 0;
}

void FindUnitUpgradeOffers(bool forCurrentPlayer, const xEntity::eEntity* unit, FoundOffers& out)
{
    if (!unit || Knockback::IsActive(unit) || IsDead(unit))
        return;
    if (const Unit* part = Extender<Unit>(unit); part && part->InBuilding())
        return;
    BuildingObserver* observer = BuildingObserver::Get();
    if (!observer)
        return;
    const xEntity::xRaw::eId raw = unit->RawId();
    const KingdomDescriptor& kingdom = EntityKingdomDescriptor(unit);
    for (xEntity::eEntity* building : observer->Buildings()) {
        EntitySeller* seller = Extender<EntitySeller>(building);
        if (!seller || !(EntityKingdomDescriptor(building) == kingdom))
            continue;
        for (Commodity* commodity : seller->GetOrders(kUnitUpgrade, forCurrentPlayer)) {
            auto* upgrade = CommodityCast<CommodityUnitUpgrade>(commodity);
            if (!upgrade)
                continue;
            // The unit is set before the type is compared, so offers that do not match take it
            // too. The offer belongs to the seller and is shared, so the next search by another
            // unit replaces this one; do not rely on it across calls.
            upgrade->unit = const_cast<xEntity::eEntity*>(unit);
            if (upgrade->base == raw)
                out.Add({building, upgrade});
        }
    }
}

bool SellerOffersUnit(bool forCurrentPlayer, const xEntity::eEntity* building, const xEntity::xRaw::eId& raw)
{
    EntitySeller* seller = Extender<EntitySeller>(building);
    if (!seller)
        return false;
    for (const Commodity* commodity : seller->GetOrders(kUnits, forCurrentPlayer)) {
        // An offer of the right type that is unavailable does not end the search, as a later one
        // may still qualify.
        if (!IsUnitOf(commodity, raw) || !commodity->IsAvailable(forCurrentPlayer, building))
            continue;
        const Building* part = Extender<Building>(building);
        // The first available match decides. This is stricter than IsSellingBuildingReady:
        // in_build at level 1 gives false here, though that function calls the building ready. An
        // entity without a Building part passes.
        return !part || !part->in_build;
    }
    return false;
}

bool ShopOfSellerSellsRaw(const xEntity::eEntity* entity, const xEntity::xRaw::eId& raw)
{
    const EntitySeller* seller = ReadySeller(entity);
    const Shop* shop = seller ? seller->GetShop() : nullptr;
    if (!shop)
        return false;
    for (const auto& commodity : shop->GetPriceList(kUnits).Items())
        if (IsUnitOf(commodity.get(), raw))
            return true;
    return false;
}

bool SellerAllowsRaw(const xEntity::eEntity* entity, const xEntity::xRaw::eId& raw, bool forCurrentPlayer)
{
    EntitySeller* seller = ReadySeller(entity);
    if (!seller)
        return false;
    // Availability is not asked here, so an offer that SellerOffersUnit turns down as unavailable
    // still counts.
    for (const Commodity* commodity : seller->GetOrders(kUnits, forCurrentPlayer))
        if (IsUnitOf(commodity, raw))
            return true;
    return false;
}

}  // namespace Game::Trading
