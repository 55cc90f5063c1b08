#pragma once
// What the units, the guilds and the interface ask of the sellers: the
// unit-upgrade offers a unit finds at its kingdom's sellers, whether a
// building's seller offers a unit now, whether its shop lists one, and
// whether a selling building is ready for trade.
//
//     Game::Trading::FoundOffers offers;
//     Game::Trading::FindUnitUpgradeOffers(true, hero, offers);              // four at most
//     Game::Trading::SellerOffersUnit(true, guild, xEntity::xRaw::eId("hero_ranger"));
#include "game/entitytrading/entitytrading_offers.h"
#include "game/game_api.h"
#include "scene/entity/entity_raw_id.h"

namespace xEntity {
class eEntity;
}

namespace Game {
class Building;
}

namespace Game::Trading {

// For a unit that is there, not thrown by a blow, alive and outside
// buildings: the (building, upgrade) pairs of the sellers of its kingdom
// whose upgrade offers (for the flag) start from its type, four at most,
// appended in the building observer's order. Every upgrade offer passed
// over is priced for this unit from now on.
GAME_API void FindUnitUpgradeOffers(bool forCurrentPlayer, const xEntity::eEntity* unit, FoundOffers& out);
// The building's seller offers (for the flag) a unit of the raw id that is
// available to the building, and the building is not under construction.
GAME_API bool SellerOffersUnit(bool forCurrentPlayer, const xEntity::eEntity* building,
                               const xEntity::xRaw::eId& raw);
// A ready selling building whose shop's unit list (whatever is allowed now)
// holds a unit of the raw id.
GAME_API bool ShopOfSellerSellsRaw(const xEntity::eEntity* entity, const xEntity::xRaw::eId& raw);
// A ready selling building whose seller offers (for the flag) a unit of the
// raw id.
GAME_API bool SellerAllowsRaw(const xEntity::eEntity* entity, const xEntity::xRaw::eId& raw, bool forCurrentPlayer);
// True unless the building has pieces still to be built at upgrade level 0
// or below.
GAME_API bool IsSellingBuildingReady(const Building* building);

}  // namespace Game::Trading
