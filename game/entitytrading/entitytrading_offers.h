#pragma once
// What the units and the AI ask of the shops: the unit-upgrade offers of a
// unit's kingdom, a prototype's price and shop, the invention and building
// offers, and the rest a wounded unit may buy.
//
//     std::vector<Game::Trading::UpgradeOffer> offers;
//     Game::Trading::FindUnitUpgradeOffers(0, hero, 0, offers);   // at most 4
#include <array>
#include <vector>

#include "base/string.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/game_api.h"

namespace Game::Trading {

struct UpgradeOffer {
    xEntity::eEntity* seller;
    CommodityUnitUpgrade* upgrade;
};

constexpr size_t kMaxUpgradeOffers = 4;

// What a query over all shops found: up to four (seller, commodity) pairs,
// the seller none where the query names no building.
struct FoundOffer {
    xEntity::eEntity* seller = nullptr;
    Commodity* commodity = nullptr;
};
struct FoundOffers {
    static constexpr size_t kCapacity = 4;
    std::array<FoundOffer, kCapacity> entries{};
    size_t count = 0;
    // Appends while fewer than four are held; an entry beyond is dropped.
    void Add(const FoundOffer& offer)
    {
        if (count < kCapacity)
            entries[count++] = offer;
    }
};
// Below this share of its maximum health a unit may buy rest.
constexpr float kRestHealthShare = 0.95f;

// For a living unit outside buildings: up to 4 (seller, upgrade) pairs from
// the sellers of the unit's kingdom that offer an upgrade of its kind for it.
GAME_API void FindUnitUpgradeOffers(int kind, const xEntity::eEntity* unit, int reserved,
                                    std::vector<UpgradeOffer>& offers);
// The kingdom's price of the first unit offer of the prototype in the
// shops' unit lists (shops, then lists, in order); a zero keeper when no
// shop sells it.
GAME_API TreasureKeeper GetPriceByRaw(const xEntity::xRaw::eId& prototype, const KingdomDescriptor& kingdom);
// The name of the first shop whose unit list sells the prototype; empty.
GAME_API string FindShopOfUnitRaw(const xEntity::xRaw::eId& prototype);
// The invention offers of the shops whose invention id is the tag, in shop
// order, appended to out (at most four held); whether out holds any.
GAME_API bool FindInventionOffers(const eTag& invention, FoundOffers& out);
// The same over the building offers of the prototype.
GAME_API bool FindBuildingOffers(const xEntity::xRaw::eId& prototype, FoundOffers& out);
// The unit-upgrade offers of the shops for units of the unit's raw id that
// are enabled for the flag (at most four held); nothing for no unit, a dead
// one or one thrown by a blow.
GAME_API void FindUnitUpgradeOffersInShops(bool forCurrentPlayer, const xEntity::eEntity* unit, FoundOffers& out);

}  // namespace Game::Trading
