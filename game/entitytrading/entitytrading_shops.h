#pragma once
// The game's shops: every building that sells keeps a shop in the global
// list while it exists, and a shop holds the commodities it offers, of any
// kind.
//
//     Game::Trading::Shop guild(building);
//     guild.Add(std::make_unique<Game::Trading::CommodityUnit>(xEntity::xRaw::eId("hero_ranger"), 0));
//     Game::Trading::SellsUnit(building, "hero_ranger", 0);   // true
#include <memory>
#include <vector>

#include "base/string.h"
#include "game/entitytrading/entitytrading_commodity_entity.h"
#include "game/entitytrading/entitytrading_unit_upgrade_commodity.h"
#include "game/game_api.h"
#include "loombase/soft_link.h"
#include "loombase/tag.h"
#include "scene/entity/entity_raw_id.h"

namespace xEntity {
class eEntity;
}

namespace Game::Trading {

// A building's seller; in the list of Shops from construction to
// destruction. What it offers changes through Add, Clear and SetPrice,
// which have the building's seller list and price it anew.
class GAME_API Shop {
public:
    explicit Shop(const xEntity::eEntity* building);
    ~Shop();
    Shop(const Shop&) = delete;
    Shop& operator=(const Shop&) = delete;

    const xEntity::eEntity* Building() const { return building_; }

    // Offers the commodity too; the commodity as it is offered.
    Commodity& Add(std::unique_ptr<Commodity> commodity);
    // Offers nothing any more.
    void Clear();
    // The commodity (one offered here) costs the price from now on (its cost, unmarked).
    void SetPrice(Commodity& commodity, const TreasureKeeper& price);

    // For reading; changed through the three above.
    std::vector<std::unique_ptr<Commodity>> commodities;

private:
    // The building's seller marks its lists dirty.
    void Changed() const;

    const xEntity::eEntity* building_;
};

// Every shop, in the order they were made.
GAME_API const std::vector<Shop*>& Shops();
// The building's first shop, or null.
GAME_API Shop* ShopOf(const xEntity::eEntity* building);

// True when a shop of the building offers a unit of the raw id's text with
// that kind of offer.
GAME_API bool SellsUnit(const xEntity::eEntity* building, const string& rawId, int kind);

}  // namespace Game::Trading
