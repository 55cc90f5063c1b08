// The shops' answers to units and the AI.
#include "game/entitytrading/entitytrading_offers.h"

#include "game/buildings/buildings_building.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/entitytrading/entitytrading_building_commodity.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/entitytrading/entitytrading_invention_commodity.h"
#include "game/entitytrading/internal/entitytrading_invention_offers.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/units/units_knockback.h"
#include "game/units/units_unit.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"

namespace Game::Trading {
namespace {

// The building's seller when it is open for trade.
EntitySeller* OpenSeller(const xEntity::eEntity* building)
{
    // A building whose IsBuilding() holds has no seller to offer, while an entity without a
    // Building extender is still asked for its EntitySeller.
    const Building* extender = Extender<Building>(building);
    if (extender && extender->IsBuilding())
        return nullptr;
    return Extender<EntitySeller>(building);
}

// A unit offer of the raw id.
bool OffersUnit(const Commodity* commodity, const xEntity::xRaw::eId& unit)
{
    const auto* offer = CommodityCast<CommodityUnit>(commodity);
    return offer && offer->rawId == unit;
}

}  // namespace

// Walks the shops in order and keeps an offer when the shop's building has an open seller of the
// unit's FatherLand and the upgrade matches both the kind and the unit's raw id. The vector is
// appended to, never cleared.
void FindUnitUpgradeOffers(int kind, const xEntity::eEntity* unit, int, std::vector<UpgradeOffer>& offers)
{
    const Unit* extender = Extender<Unit>(unit);
    const EntityNationality* nationality = Extender<EntityNationality>(unit);
    // The Unit extender is optional, and only when present can it rule the unit out for being in a
    // building; a nationality is required, since sellers are matched by it.
    if (!unit || IsDead(unit) || (extender && extender->inBuilding) || !nationality)
        return;
    for (Shop* shop : AllShops()) {
        // The shop is walked as mutable and the const is cast away because UpgradeOffer hands out
        // a non-const seller.
        auto* seller = const_cast<xEntity::eEntity*>(shop->Building());
        const EntityNationality* sellerNation = Extender<EntityNationality>(seller);
        if (!OpenSeller(seller) || !sellerNation || sellerNation->FatherLand() != nationality->FatherLand())
            continue;
        for (const auto& commodity : shop->GetPriceList(kUnitUpgrade).Items()) {
            auto* upgrade = CommodityCast<CommodityUnitUpgrade>(commodity.get());
            if (!upgrade || upgrade->kind != kind || upgrade->base != unit->RawId())
                continue;
            // The size includes what the caller already had in the vector: with three entries
            // passed in, one more fits. Returning here ends both loops.
            if (offers.size() >= kMaxUpgradeOffers)
                return;
            // Both pointers are borrowed. The upgrade belongs to the shop's price list and is gone
            // once that list is cleared.
            offers.push_back({seller, upgrade});
        }
    }
}

TreasureKeeper GetPriceByRaw(const xEntity::xRaw::eId& prototype, const KingdomDescriptor& kingdom)
{
    // The first match decides, even if a later shop sells the same unit for less. The cost is
    // asked with no entity, so the kingdom is the only context given.
    for (const Shop* shop : AllShops())
        for (const auto& commodity : shop->GetPriceList(kUnits).Items())
            if (OffersUnit(commodity.get(), prototype))
                return commodity->GetCost(kingdom, nullptr);
    return TreasureKeeper::Zero();
}

string FindShopOfUnitRaw(const xEntity::xRaw::eId& prototype)
{
    for (const Shop* shop : AllShops())
        for (const auto& commodity : shop->GetPriceList(kUnits).Items())
            if (OffersUnit(commodity.get(), prototype))
                return shop->Tag().str();
    return string();
}

bool FindInventionOffers(const eTag& invention, FoundOffers& out)
{
    Internal::ForEachInventionOffer(invention, [&](CommodityInvention& offer) {
        out.Add({nullptr, &offer});
        // The callback goes on answering true once out is full; Add drops the surplus.
        return true;
    });
    // Entries from an earlier query count too, so an out that was not empty gives true even when
    // this search found nothing. Pass a fresh FoundOffers to learn about this tag alone.
    return out.count != 0;
}

bool FindBuildingOffers(const xEntity::xRaw::eId& prototype, FoundOffers& out)
{
    for (const Shop* shop : AllShops())
        for (const auto& commodity : shop->GetPriceList(kBuildings).Items())
            if (auto* offer = CommodityCast<CommodityBuilding>(commodity.get()); offer && offer->rawId == prototype)
                out.Add({nullptr, offer});
    return out.count != 0;
}

// Looser than FindUnitUpgradeOffers: upgrade kind, nationality and the seller's state are not
// looked at, and the seller in each entry is null. In exchange the offer must be enabled for the
// flag.
void FindUnitUpgradeOffersInShops(bool forCurrentPlayer, const xEntity::eEntity* unit, FoundOffers& out)
{
    if (!unit || Knockback::IsActive(unit) || IsDead(unit))
        return;
    const xEntity::xRaw::eId raw = unit->RawId();
    for (const Shop* shop : AllShops())
        for (const auto& commodity : shop->GetPriceList(kUnitUpgrade).Items())
            if (auto* offer = CommodityCast<CommodityUnitUpgrade>(commodity.get());
                offer && offer->base == raw && offer->IsEnabled(forCurrentPlayer))
                out.Add({nullptr, offer});
}

}  // namespace Game::Trading
