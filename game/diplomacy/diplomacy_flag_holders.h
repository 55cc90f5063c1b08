#pragma once
// The flags as an entity carries them, each a flag of the kingdoms: the
// order flag ("orderflag", an attack flag for the enemies of its entity's
// kingdom and a protect flag for everybody else) with its orders and reward
// records, and the point flags planted by one kingdom, the fear flag
// ("fearflag") and the explore flag ("exploreflag") with its reward.
//
//     if (const auto* order = Game::Extender<Game::Flags::OrderFlagHolder>(target))
//         reward = order->flag.AttackReward(kingdom).reward;
//     const float price = holder->GetReward(*north);     // below 0: north has no order on it
#include <memory>

#include "game/ai/ai_safety_source.h"
#include "game/diplomacy/diplomacy_flag.h"
#include "game/diplomacy/diplomacy_flags.h"
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"

namespace Game::Flags {

// 7000392/7000393: a fear flag got its owner / ends; 7000395/7000396: an
// order flag got its owner or first order / has no order left or its
// target died; 7000398/7000399: an explore flag got its owner / ends (data:
// an xEntity::eEntityEventData of the flag's or the target's entity).
// 7000402: an order was withdrawn or its flag ended (OrderWithdrawn);
// 7000405: a protect order ran out (the target).
constexpr uint32_t EVENT_FEAR_FLAG_ACTIVE = 7000392;
constexpr uint32_t EVENT_FEAR_FLAG_ENDED = 7000393;
constexpr uint32_t EVENT_ORDER_FLAG_ACTIVE = 7000395;
constexpr uint32_t EVENT_ORDER_FLAG_ENDED = 7000396;
constexpr uint32_t EVENT_EXPLORE_FLAG_ACTIVE = 7000398;
constexpr uint32_t EVENT_EXPLORE_FLAG_ENDED = 7000399;
constexpr uint32_t EVENT_ORDER_WITHDRAWN = 7000402;
constexpr uint32_t EVENT_PROTECT_ORDER_RAN_OUT = 7000405;

struct GAME_API OrderWithdrawn : eEventData {
    OrderWithdrawn(const KingdomDescriptor& kingdom, xEntity::eEntity* flag) : kingdom(kingdom), flag(flag) {}
    KingdomDescriptor kingdom;
    xEntity::eEntity* flag;
};

// The warning of a withdrawal asked for a kingdom without relation to the
// order flag's target.
inline constexpr const char* kUnknownKingdomOrder = "Удаление приказа неизвестного королевства!";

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
    float GetReward(const Kingdom& kingdom) const override;
    // The kingdom's order, paid from its treasury: a new one takes the
    // whole prize (an attack order for an enemy of the target's kingdom, a
    // protect order for everybody else), an existing one the difference of
    // the whole prizes and the new info. Refused, nothing paid, when the
    // money does not suffice, the prize would go down, or the kingdom has no
    // relation to the target. The flag byte tells a new order; the flag's
    // first sends 7000395 with the target.
    bool SetOrder(Kingdom& kingdom, const OrderInfo& info, bool& flagByte) override;

    // The kingdom's order, or null.
    Order* FindOrder(const KingdomDescriptor& kingdom) const;
    // The kingdom's order leaves, with its view entry and rewards; then
    // 7000402 and, with no order left, 7000396. A kingdom that exists and
    // has no relation to the target only gets the console warning (false).
    // Also for a removed kingdom, by its descriptor. False without an order.
    bool RemoveOrder(const KingdomDescriptor& kingdom) override;
    // Each protect order pays its daily share to the heroes around that
    // stand in its kingdom's relation to the target, when there are any;
    // counts a day down (7000404) and, run out, is withdrawn (7000405).
    // An order without days left runs out unpaid.
    void OnNewDay(int32_t day) override;
    // A caravan paid in: each protect order's whole prize goes to the
    // heroes around, and the order ends (7000404, withdrawn, 7000405).
    void PayOutProtectOrders();
    // The target died: the attack prizes, with the target's loot unless it
    // is a guard tower, go to the enemy heroes around; every order and its
    // view entry end, then 7000396. Nothing once no order is left.
    void PayOutAttackOrders();
    // On its owner, unless dead: 7000395. On the spawn: RefreshView. 76
    // and 79: PayOutAttackOrders.
    void OnNotify(xEntity::eNotify& notify) override;
    // The target's flag view gets an entry for each kingdom with an attack
    // order (kind 0) and a protect order (kind 1), at most 16 of each; the
    // view is attached when there is something to show.
    void RefreshView();

    // The block "attackorders" with an "attackorder" block per attack
    // order, then "protectorders" with a "protectorder" block each.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    // Appends each order read to its list; a second order of one kingdom
    // in a list is dropped.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // The template's orders, copied.
    void MakeInstance(const eResource* prototype, unsigned long key) override;

    OrderFlag flag;

private:
    // The order leaves by its kingdom's descriptor, whether or not that
    // kingdom still exists; the events as RemoveOrder.
    bool Withdraw(const KingdomDescriptor& kingdom);

    // The death's payout was made; a new order allows the next.
    bool paidOut_ = false;
};

// A flag planted at a point for one kingdom, which may place one order on
// it; the other kingdoms have nothing on it.
class GAME_API PointFlagHolder : public xEntity::eExtender, public Flag {
public:
    xEntity::eEntity* GetEntity() const override { return Owner(); }
    // The order's prize for the flag's kingdom; -1 for any other, or
    // before the order.
    float GetReward(const Kingdom& kingdom) const override;
    // The flag's kingdom (or the first, while the flag has none) places its
    // order paying the whole prize, or raises it paying the difference of
    // the whole prizes; refused, nothing paid, when the money does not
    // suffice or the prize would go down, and for any other kingdom. The
    // flag byte tells a new order.
    bool SetOrder(Kingdom& kingdom, const OrderInfo& info, bool& flagByte) override;
    // The flag's kingdom withdraws its order: the flag ends. False for any
    // other kingdom.
    bool RemoveOrder(const KingdomDescriptor& kingdom) override;
    // The flag ends: 7000402 with its kingdom, the kind's own end event,
    // then the entity is deleted.
    void End();

    // On its owner, unless dead: 7000392 for a fear flag, 7000398 for an
    // explore flag.
    void OnNotify(xEntity::eNotify& notify) override;
    // The block "order" once there is one.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    // "order": the order, its kingdom the flag's.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;

    // The kingdom that planted the flag.
    KingdomDescriptor kingdom;
    // End was asked; the entity is being deleted.
    bool ended = false;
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
    // A day counted down (7000404); with none left the flag ends.
    void OnNewDay(int32_t day) override;

    // Joins the current scene's safety field.
    FearFlagHolder();
    // 7000206: while the flag's nationality has a fatherland, the flag
    // writes GetEmissionPower around itself ("vhFearFlag_EmissionRadius")
    // into that kingdom's safety; the rest as any flag.
    void HandleEvent(eEvent& event) override;
    // The danger it spreads: -(whole prize × "vhFearFlag_EmissionPower");
    // 0 before the order.
    float GetEmissionPower() const;

private:
    SafetySourceLink link_;
};

class GAME_API ExploreFlagHolder : public PointFlagHolder {
public:
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "exploreflag"; }
    eResource* NewObject(unsigned long) const override { return new ExploreFlagHolder; }
    int32_t GetKind(const Kingdom&) const override { return kExplore; }
    // The order's prize is also the reward the heroes see.
    bool SetOrder(Kingdom& kingdom, const OrderInfo& info, bool& flagByte) override;
    // Once only: explored at the quant time, the hero paid the reward and
    // the flag's kingdom explores the disc of "vhExploreFlag_FogRadius"
    // around it; false when explored before.
    bool Explore(xEntity::eEntity* hero);

    // Explored: the flag ends on the first quant after.
    void OnNotify(xEntity::eNotify& notify) override;

    // The order, then "isactivate"; a flag read explored was explored at
    // the current quant time.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;

    ExploreFlag flag;
    bool explored = false;
    // The quant time it was explored at.
    uint32_t exploredAt = 0;
};

}  // namespace Game::Flags
