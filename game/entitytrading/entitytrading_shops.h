#pragma once
// The game's shops: a shop holds fifteen price lists, one per commodity
// kind, and is named by the raw id of the building type it serves. The
// scene's catalogue ("shops") owns one shop per selling type; a shop made
// for one building serves that building first. Every living shop is in the
// list of shops, in the order they were made.
//
//     Game::Trading::Shop guild(building);
//     guild.Add(std::make_unique<Game::Trading::CommodityUnit>(xEntity::xRaw::eId("hero_ranger"), 0));
//     guild.GetPriceList(Game::Trading::kUnits).Size();   // 1
#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

#include "base/string.h"
#include "io/sdl_fwd.h"
#include "game/entitytrading/entitytrading_commodity_entity.h"
#include "game/entitytrading/entitytrading_price_list.h"
#include "game/entitytrading/entitytrading_unit_upgrade_commodity.h"
#include "game/game_api.h"
#include "loombase/soft_link.h"
#include "loombase/tag.h"
#include "rix/server.h"
#include "scene/entity/entity_raw_id.h"

namespace xEntity {
class eEntity;
}

namespace Game::Trading {

// A seller's catalogue; in the list of shops from construction to
// destruction. What it offers changes through Add, Clear and SetPrice,
// which have the sellers list and price it anew.
class GAME_API Shop : public xRix::eServer {
public:
    // A list of a kind that the shop lacks.
    class GAME_API EPriceListNotFound : public std::runtime_error {
    public:
        explicit EPriceListNotFound(int32_t kind);
        const int32_t kind;
    };

    // Named by the building's raw id (none without a building); the fifteen
    // lists empty.
    explicit Shop(const xEntity::eEntity* building);
    ~Shop() override;
    Shop(const Shop&) = delete;
    Shop& operator=(const Shop&) = delete;

    const xEntity::eEntity* Building() const { return building_; }

    // The text of the shop's tag.
    const char* RIX_Name() const override;
    // "entity_id" over the raw id; to file load and store requests also the
    // fifteen lists, each a level named by its kind (a store then validates
    // the list).
    void RIX_Handle() override;

    // Offers the commodity too, in the list of its kind; the commodity as it is offered.
    Commodity& Add(std::unique_ptr<Commodity> commodity);
    // Offers nothing any more.
    void Clear();
    // The commodity (one offered here) costs the price from now on (its cost, unmarked).
    void SetPrice(Commodity& commodity, const TreasureKeeper& price);

    // The list of the kind (0 to 14); EPriceListNotFound for any other.
    PriceListBase& GetPriceList(int32_t kind) const;
    // The list of currentKind.
    PriceListBase& CurrentPriceList() const { return GetPriceList(currentKind); }
    // The editing options of the list of currentKind switched on or off.
    void SetCurrentListOptions(bool on) const;
    // The first commodity of the kind's list whose id is the tag, or null.
    Commodity* FindCommodity(int32_t kind, const eTag& id) const;
    // The tag of the raw id (the empty tag when it is empty); the shop's name.
    eTag Tag() const;
    // The raw id becomes the normalised name.
    void SetRawId(const string& name);
    // EPriceListNotFound for the first kind 0 to 14 without a list.
    void CheckPriceLists() const;
    // One console line (mode 3) for each commodity of the kind's list that is not valid.
    void ValidatePriceList(int32_t kind) const;
    // CheckPriceLists, then ValidatePriceList of kinds 0 to 14.
    void Validate() const;
    // For each kind with commodities, a block "price_list" with the kind's
    // name holding a block "commodity" per commodity: its id, then its Store.
    void StoreMission(xIo::xSdl::eWriter& writer) const;
    // The items of a "shop" block: each "price_list" of a known kind loads
    // the commodities it names (an unknown one is reported and skipped);
    // "allowedcommodity", "deniedcommodity" and other items are skipped.
    void LoadMission(xIo::xSdl::eReader& reader);

    // The building type the shop serves.
    xEntity::xRaw::eId rawId;
    // The kind the trading editor shows.
    int32_t currentKind = 0;

private:
    // The building's seller marks its lists dirty.
    void Changed() const;

    const xEntity::eEntity* building_;
    // In the kind names' table order; priceLists_ by kind value.
    std::array<PriceListBase, kCommodityKinds> lists_;
    std::array<PriceListBase*, kCommodityKinds> priceLists_{};
};

// Every shop, in the order they were made.
GAME_API const std::vector<Shop*>& AllShops();
// Goes up with every change of any shop's offers and with every reload of
// the catalogue: a seller whose lists were built under another generation
// builds them anew.
GAME_API uint32_t CatalogueGeneration();
// A change that the sellers must see.
GAME_API void CatalogueChanged();

}  // namespace Game::Trading
