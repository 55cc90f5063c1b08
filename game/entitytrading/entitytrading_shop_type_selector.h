#pragma once
// The trading editor's choice of the commodity kind a shop shows: "shop
// type", a kind chosen by name. Serving it switches the editing options of
// the shop's list on show: the list left keeps them on, the list now shown
// has them on in the global settings and off in a mission's.
//
//     Game::Trading::ShopTypeSelector selector;
//     selector.shop = market;                 // kind follows market->currentKind from here
//     xRix::xService::Set(&selector, "shop type", packed("armour"), &typeid(string));
//     market->currentKind;                    // kArmour
#include <cstdint>

#include "game/game_api.h"
#include "rix/server.h"

namespace Game::Trading {

class Shop;

class GAME_API ShopTypeSelector : public xRix::eServer {
public:
    const char* RIX_Name() const override { return "shop type selector"; }
    void RIX_Handle() override;

    // The kind shown.
    int32_t kind = 0;
    // The shop shown, or none.
    Shop* shop = nullptr;
};

}  // namespace Game::Trading
