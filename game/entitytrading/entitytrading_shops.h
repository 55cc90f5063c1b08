#pragma once
// The game's shops: every building that sells keeps a shop in the global
// list while it exists, and a shop holds the commodities it offers. This
// first slice holds the unit offers and the unit upgrades.
//
//     Game::Trading::Shop guild(building);
//     guild.commodities.push_back(std::make_unique<Game::Trading::CommodityUnit>(xEntity::xRaw::eId("hero_ranger"), 0));
//     Game::Trading::SellsUnit(building, "hero_ranger", 0);   // true
#include <memory>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "scene/entity/entity_raw_id.h"

namespace xEntity {
class eEntity;
}

namespace Game::Trading {

class GAME_API Commodity {
public:
    virtual ~Commodity();
};

// A unit the shop offers, of a kind of offer.
class GAME_API CommodityUnit : public Commodity {
public:
    CommodityUnit(const xEntity::xRaw::eId& unit, int kind) : unit(unit), kind(kind) {}
    xEntity::xRaw::eId unit;
    int kind;
};

// Turns a unit of the base raw id into one of the target raw id.
class GAME_API CommodityUnitUpgrade : public Commodity {
public:
    CommodityUnitUpgrade(const xEntity::xRaw::eId& base, const xEntity::xRaw::eId& target) : base(base), target(target) {}
    xEntity::xRaw::eId base;
    xEntity::xRaw::eId target;
};

// A building's seller; in the list of Shops from construction to
// destruction.
class GAME_API Shop {
public:
    explicit Shop(const xEntity::eEntity* building);
    ~Shop();
    Shop(const Shop&) = delete;
    Shop& operator=(const Shop&) = delete;

    const xEntity::eEntity* Building() const { return building_; }

    std::vector<std::unique_ptr<Commodity>> commodities;

private:
    const xEntity::eEntity* building_;
};

// Every shop, in the order they were made.
GAME_API const std::vector<Shop*>& Shops();

// True when a shop of the building offers a unit of the raw id's text with
// that kind of offer.
GAME_API bool SellsUnit(const xEntity::eEntity* building, const string& rawId, int kind);

}  // namespace Game::Trading
