#pragma once
// The game's shops: every building that sells keeps a shop in the global
// list while it exists, and a shop holds the commodities it offers: things
// of a commodity type (6 potion ... 14 enchant) with a price and a name
// tag, units, and unit upgrades.
//
//     Game::Trading::Shop guild(building);
//     guild.Add(std::make_unique<Game::Trading::CommodityUnit>(xEntity::xRaw::eId("hero_ranger"), 0));
//     Game::Trading::SellsUnit(building, "hero_ranger", 0);   // true
#include <memory>
#include <vector>

#include "base/string.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/entitytrading/entitytrading_treasure_keeper.h"
#include "game/game_api.h"
#include "loombase/soft_link.h"
#include "loombase/tag.h"
#include "scene/entity/entity_raw_id.h"

namespace xEntity {
class eEntity;
}

namespace Game::Trading {

// What a thing sold is; the kinds of commodity classes below.
enum CommodityType : int32_t {
    kNoType = 0,
    kPotion = 6,
    kWeapon = 7,
    kRest = 8,
    kExperience = 9,
    kArmour = 10,
    kAction = 11,
    kElixir = 12,
    kArtefact = 13,
    kEnchant = 14,
};

class GAME_API Commodity {
public:
    enum Kind : int32_t { kThing = 0, kEntity = 1, kUnitUpgrade = 2, kBuilding = 3 };

    Commodity() = default;
    Commodity(CommodityType type, const eTag& name, const TreasureKeeper& price) : type(type), name(name), price(price) {}
    virtual ~Commodity();
    virtual Kind GetKind() const { return kThing; }
    // The price for a kingdom and, when known, its buyer. The base's is
    // inline so that a caller pricing many commodities of the base kind
    // reads the price without a call.
    virtual TreasureKeeper Price(const KingdomDescriptor& kingdom, const xEntity::eEntity* buyer) const
    {
        (void)kingdom;
        (void)buyer;
        return price;
    }
    // Whether Price is the stored price whoever asks: a kind whose Price
    // depends on the kingdom or the buyer answers false.
    virtual bool PricedAlike() const { return true; }
    virtual CommodityType Type() const { return type; }
    // An armour's or weapon's "unit type/item name", an item's name tag, an
    // action's tag.
    virtual const eTag& NameTag() const { return name; }
    // The prototype the commodity stands for (the thing sold).
    virtual xEntity::xRaw::eId Prototype() const { return xEntity::xRaw::eId(name.str()); }
    // Whether the commodity takes an order placed for the building.
    virtual bool AcceptsOrder(const xEntity::eEntity* building) const { return true; }

    CommodityType type = kNoType;
    eTag name;
    TreasureKeeper price;
};

// A unit the shop offers, of a kind of offer.
class GAME_API CommodityUnit : public Commodity {
public:
    CommodityUnit(const xEntity::xRaw::eId& unit, int kind) : unit(unit), kind(kind) {}
    static constexpr Kind kKindOf = kEntity;
    Kind GetKind() const override { return kEntity; }
    xEntity::xRaw::eId Prototype() const override { return unit; }
    xEntity::xRaw::eId unit;
    int kind;
};

// Turns a unit of the base raw id into one of the target raw id; an offer
// made for one unit links it.
class GAME_API CommodityUnitUpgrade : public Commodity {
public:
    CommodityUnitUpgrade(const xEntity::xRaw::eId& base, const xEntity::xRaw::eId& target, int kind = 0)
        : base(base), target(target), kind(kind)
    {
    }
    static constexpr Kind kKindOf = kUnitUpgrade;
    Kind GetKind() const override { return kUnitUpgrade; }
    xEntity::xRaw::eId Prototype() const override { return target; }
    xEntity::xRaw::eId base;
    xEntity::xRaw::eId target;
    // The kind of order it is offered for.
    int kind;
    eSoftLink<xEntity::eEntity> unit;
};

// The commodity as T, when it is of T's kind; null otherwise.
template <class T>
T* CommodityCast(Commodity* commodity)
{
    return commodity && commodity->GetKind() == T::kKindOf ? static_cast<T*>(commodity) : nullptr;
}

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
    // The commodity (one offered here) costs the price from now on.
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
