// The flag holders: their kinds, prices and orders.
#include "game/diplomacy/diplomacy_flag_holders.h"

#include <cmath>
#include <vector>

#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/diplomacy/diplomacy_prize.h"
#include "game/ai/ai_lookups.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_unit.h"
#include "game/world/world_vh_fogmap.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"

namespace Game::Flags {

int OrderFlagHolder::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

int FearFlagHolder::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

int ExploreFlagHolder::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

int32_t OrderFlagHolder::GetKind(const Kingdom& kingdom) const
{
    return HasRelationWithEntity(kingdom, Owner(), Diplomacy::enemy) ? kAttack : kProtect;
}

Order* OrderFlagHolder::FindOrder(const KingdomDescriptor& kingdom) const
{
    for (const auto& order : flag.orders)
        if (order && order->info.descriptor == kingdom)
            return order.get();
    return nullptr;
}

namespace {

// The kingdom's rewards that the flag has, at the amount.
void SetRewards(OrderFlag& flag, const KingdomDescriptor& kingdom, float amount)
{
    if (flag.FindAttackReward(kingdom))
        flag.AttackReward(kingdom).reward = amount;
    if (flag.FindProtectReward(kingdom))
        flag.ProtectReward(kingdom).reward = amount;
}

}  // namespace

bool OrderFlagHolder::RemoveOrder(const KingdomDescriptor& kingdom)
{
    const auto placedBy = [&](const Order* order) { return order && order->info.descriptor == kingdom; };
    std::erase_if(flag.attackOrders, placedBy);
    std::erase_if(flag.protectOrders, placedBy);
    if (!std::erase_if(flag.orders, [&](const auto& order) { return order && order->info.descriptor == kingdom; }))
        return false;
    SetRewards(flag, kingdom, 0.0f);
    return true;
}

bool OrderFlagHolder::ChangePrize(const KingdomDescriptor& kingdom, float prize)
{
    Order* order = FindOrder(kingdom);
    if (!order)
        return false;
    order->info.prize = std::trunc(prize);
    SetRewards(flag, kingdom, order->info.prize);
    return true;
}

float OrderFlagHolder::GetPrice(const Kingdom& kingdom) const
{
    const Order* order = FindOrder(kingdom.Descriptor());
    return order ? order->info.prize : -1.0f;
}

bool OrderFlagHolder::AddOrder(Kingdom& kingdom, const OrderInfo& info, bool& flagByte)
{
    if (FindOrder(kingdom.Descriptor()))
        return false;
    flagByte = flag.orders.empty();
    flag.orders.push_back(std::make_unique<Order>(info));
    const bool attack = GetKind(kingdom) == kAttack;
    (attack ? flag.attackOrders : flag.protectOrders).push_back(flag.orders.back().get());
    Reward& reward = attack ? flag.AttackReward(kingdom.Descriptor()) : flag.ProtectReward(kingdom.Descriptor());
    reward.reward = info.prize;
    return true;
}

float PointFlagHolder::GetPrice(const Kingdom& owner) const
{
    return order && owner.Descriptor() == kingdom ? order->info.prize : -1.0f;
}

bool PointFlagHolder::AddOrder(Kingdom& owner, const OrderInfo& info, bool& flagByte)
{
    if (order || (!kingdom.tag.empty() && !(owner.Descriptor() == kingdom)))
        return false;
    kingdom = owner.Descriptor();
    order = std::make_unique<Order>(info);
    flagByte = true;
    return true;
}

bool ExploreFlagHolder::Explore(xEntity::eEntity* hero)
{
    if (explored)
        return false;
    explored = true;
    exploredAt = eQuantImpl::current;
    if (Unit* unit = Extender<Unit>(hero); unit && unit->OnLootGold(flag.reward))
        flag.heroes.entities.push_back(hero);
    const Kingdoms* kingdoms = Kingdoms::Get();
    const Kingdom* owner = kingdoms ? kingdoms->FindKingdom(kingdom.tag) : nullptr;
    if (owner && Owner())
        owner->Fogmap().RevealDisc(Owner()->Position().x, Owner()->Position().y, AI::ExploreFlagFogRadius());
    return true;
}

bool ExploreFlagHolder::AddOrder(Kingdom& owner, const OrderInfo& info, bool& flagByte)
{
    if (!PointFlagHolder::AddOrder(owner, info, flagByte))
        return false;
    flag.reward = info.prize;
    return true;
}

}  // namespace Game::Flags
