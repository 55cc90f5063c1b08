// The flag holders: their kinds, prices and orders.
#include "game/diplomacy/diplomacy_flag_holders.h"

#include <cmath>
#include <vector>

#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/diplomacy/diplomacy_prize.h"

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
    Reward& reward = GetKind(kingdom) == kAttack ? flag.AttackReward(kingdom.Descriptor())
                                                 : flag.ProtectReward(kingdom.Descriptor());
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

bool ExploreFlagHolder::AddOrder(Kingdom& owner, const OrderInfo& info, bool& flagByte)
{
    if (!PointFlagHolder::AddOrder(owner, info, flagByte))
        return false;
    flag.reward = info.prize;
    return true;
}

}  // namespace Game::Flags
