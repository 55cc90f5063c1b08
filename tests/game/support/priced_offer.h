#pragma once
// A test's offer of any kind with an id and a price of its own, for shops
// whose kinds would otherwise price their offers from the game's data.
//
//     shop.Add(PricedOffer::Make(Game::Trading::kArmour, "knight/mail", Game::Cost(20.0f, 0)));
#include <memory>

#include "game/entitytrading/entitytrading_commodity.h"

class PricedOffer : public Game::Trading::Commodity {
public:
    PricedOffer(Game::Trading::CommodityKind kind, const char* name, const Game::TreasureKeeper& price) : kind_(kind)
    {
        id.value = eTag(name);
        cost.value = price;
    }
    static std::unique_ptr<Game::Trading::Commodity> Make(Game::Trading::CommodityKind kind, const char* name,
                                                          const Game::TreasureKeeper& price)
    {
        return std::make_unique<PricedOffer>(kind, name, price);
    }

    const char* RIX_Name() const override { return "priced_offer"; }
    Game::Trading::CommodityKind GetKind() const override { return kind_; }
    void GetRequirements(bool, Game::Trading::CommodityRequirements&, const xEntity::eEntity*) const override {}

private:
    Game::Trading::CommodityKind kind_;
};
