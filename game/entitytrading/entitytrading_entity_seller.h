#pragma once
// The seller of a shop building ("entity_seller"): its commodities listed
// by commodity type in the shop's order (rebuilt when marked dirty), its
// trade orders, one list per commodity type whose first order is the one
// in work, and how many orders were made per commodity name.
//
//     Game::Trading::EntitySeller* seller = Game::CheckedExtender<Game::Trading::EntitySeller>(smithy);
//     if (Game::Trading::Commodity* sword = seller->GetOrder(eTag("sword"), Game::Trading::kWeapon, true)) ...
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "base/debug.h"
#include "base/string.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"

namespace Game::Trading {

// An order placed with a seller: what, for which payer's keeper, its id.
struct GAME_API TradeOrder {
    Commodity* commodity = nullptr;
    int32_t payer = TreasureKeeper::kNoId;
    string id;
};

class GAME_API EntitySeller : public xEntity::eExtender {
public:
    static constexpr const char* kMissing = "Cannot find 'EntitySeller' extender. Check '.def' file for errors";
    static constexpr xDebug::eWhere kMissingWhere{"Game/EntityTrading/EntitySeller", 0};

    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "entity_seller"; }
    eResource* NewObject(unsigned long) const override { return new EntitySeller; }

    // The commodities of the type, in the shop's order; rebuilt first when
    // marked dirty or not cached. The list lives as long as the seller.
    const std::vector<Commodity*>& GetOrders(CommodityType type, bool cached);
    // The commodity of the type and name, or null.
    Commodity* GetOrder(const eTag& name, CommodityType type, bool cached);
    void MarkDirty() { dirty_ = true; }
    // A new order id, unique in the run.
    string MakeOrderId();
    // Appends the order to its type's list and counts it for its name.
    TradeOrder& AddOrder(CommodityType type, TradeOrder order);
    const std::vector<TradeOrder>& Orders(CommodityType type) const;
    int OrdersMade(const eTag& name) const;

private:
    std::map<int32_t, std::vector<Commodity*>> listed_;
    std::map<int32_t, std::vector<TradeOrder>> orders_;
    std::map<eTag, int> counts_;
    bool dirty_ = true;
};

}  // namespace Game::Trading
