// The hero's kingdom and its order among a flag's orders.
#include "game/ai/tasks/internal/tasks_quest_orders.h"

#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_flag_order.h"
#include "game/extenders/extenders_extender.h"

namespace Game::AI {

const KingdomDescriptor* QuestKingdom(const xEntity::eEntity* hero)
{
    if (!EntityNationality::CheckedFatherLand(hero))
        return nullptr;
    return &Extender<EntityNationality>(hero)->descriptor;
}

Flags::Order* KingdomOrder(const std::vector<Flags::Order*>& orders, const KingdomDescriptor& kingdom)
{
    for (Flags::Order* order : orders)
        if (order && order->info.descriptor == kingdom)
            return order;
    return nullptr;
}

}  // namespace Game::AI
