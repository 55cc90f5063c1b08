#pragma once
// The flags as an entity carries them, each a flag of the kingdoms: the
// order flag ("orderflag", an attack flag for the enemies of its entity's
// kingdom and a protect flag for everybody else) with its orders and reward
// records, and the point flags planted by one kingdom, the fear flag
// ("fearflag") and the explore flag ("exploreflag") with its reward.
//
//     if (const auto* order = Game::Extender<Game::Flags::OrderFlagHolder>(target))
//         reward = order->flag.AttackReward(kingdom).reward;
//     const float price = holder->GetPrice(*north);     // below 0: north has no order on it
#include <memory>

#include "game/diplomacy/diplomacy_flag.h"
#include "game/diplomacy/diplomacy_flags.h"
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"

namespace Game::Flags {

class GAME_API OrderFlagHolder : public xEntity::eExtender, public Flag {
public:
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "orderflag"; }
    eResource* NewObject(unsigned long) const override { return new OrderFlagHolder; }

    // Attack for a kingdom that is its entity's enemy, else protect.
    int32_t GetKind(const Kingdom& kingdom) const override;
    xEntity::eEntity* GetEntity() const override { return Owner(); }
    // The prize of the kingdom's order; -1 without one.
    float GetPrice(const Kingdom& kingdom) const override;
    // One order for each kingdom: a second is refused. The prize becomes the
    // kingdom's reward of the flag's kind for it; the flag byte tells that
    // the order is the flag's first.
    bool AddOrder(Kingdom& kingdom, const OrderInfo& info, bool& flagByte) override;

    // The kingdom's order, or null.
    Order* FindOrder(const KingdomDescriptor& kingdom) const;
    // The kingdom's order leaves; its rewards go to 0. False without one.
    bool RemoveOrder(const KingdomDescriptor& kingdom);
    // The kingdom's order and its rewards take the whole prize. False
    // without an order.
    bool ChangePrize(const KingdomDescriptor& kingdom, float prize);

    OrderFlag flag;
};

// A flag planted at a point for one kingdom, which may place one order on
// it; the other kingdoms have nothing on it.
class GAME_API PointFlagHolder : public xEntity::eExtender, public Flag {
public:
    xEntity::eEntity* GetEntity() const override { return Owner(); }
    // The order's prize for the flag's kingdom; -1 for any other, or
    // before the order.
    float GetPrice(const Kingdom& kingdom) const override;
    // Taken once, from the flag's kingdom (or from the first kingdom while
    // the flag has none); the flag byte is set.
    bool AddOrder(Kingdom& kingdom, const OrderInfo& info, bool& flagByte) override;

    // The kingdom that planted the flag.
    KingdomDescriptor kingdom;
    // Its order, once placed.
    std::unique_ptr<Order> order;
};

class GAME_API FearFlagHolder : public PointFlagHolder {
public:
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "fearflag"; }
    eResource* NewObject(unsigned long) const override { return new FearFlagHolder; }
    int32_t GetKind(const Kingdom&) const override { return kFear; }
};

class GAME_API ExploreFlagHolder : public PointFlagHolder {
public:
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "exploreflag"; }
    eResource* NewObject(unsigned long) const override { return new ExploreFlagHolder; }
    int32_t GetKind(const Kingdom&) const override { return kExplore; }
    // The order's prize is also the reward the heroes see.
    bool AddOrder(Kingdom& kingdom, const OrderInfo& info, bool& flagByte) override;
    // Once only: explored at the quant time, the hero paid the reward and
    // the flag's kingdom explores the disc of "vhExploreFlag_FogRadius"
    // around it; false when explored before.
    bool Explore(xEntity::eEntity* hero);

    ExploreFlag flag;
    bool explored = false;
    // The quant time it was explored at.
    uint32_t exploredAt = 0;
};

}  // namespace Game::Flags
