// The hero's kingdom, its order among a flag's orders, the candidates with
// such an order and the quest's start and stop around the performers.
#include "game/ai/ai_emotions_manager.h"
#include "game/ai/tasks/internal/tasks_patients.h"
#include "game/ai/tasks/internal/tasks_quest_orders.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_flag_holders.h"
#include "game/diplomacy/diplomacy_flag_order.h"
#include "game/diplomacy/diplomacy_flags_observer.h"
#include "game/extenders/extenders_extender.h"
#include "game/sound/sound_ask_manager.h"

namespace Game::AI {
namespace {

// Matches flagged entities to a hero's quest by kingdom. The caller picks one of the flag's order
// lists through a member pointer, and the first order there whose descriptor equals the hero's
// kingdom counts. Collecting candidates and looking up a single target both go through
// KingdomOrder, so they agree on which order is meant. BeginQuest and EndQuest enter and remove
// the hero as performer of the order they are given.
constexpr const char* kNoOrderFlag = "Cannot find 'OrderFlag' extender. Check extender 'FlagsObserver' for errors";

// The protect and the attack quests' test: a flagged entity with an order
// of the hero's kingdom in one of the flag's lists.
class OrderQuestTestFunctor : public TestFunctor {
public:
    // Kingdom and place are held by reference, so both must outlive the functor.
    OrderQuestTestFunctor(CandidateList& candidates, Task& task, const KingdomDescriptor& kingdom,
                          OrderList list, const xDebug::eWhere& where)
        : TestFunctor(candidates, task), kingdom(kingdom), list(list), where(where)
    {
    }
    void operator()(xEntity::eEntity* entity) const
    {
        if (!entity || entity == task->Owner() || CannotInteract(entity))
            return;
        const auto* holder = Extender<Flags::OrderFlagHolder>(entity);
        // An entity without the holder is reported and passed over; one whose flag merely has no
        // fitting order is passed over silently.
        if (!holder)
            ReportMissingExtender(where, entity, kNoOrderFlag);
        else if (!holder->flag.orders.empty() && KingdomOrder(holder->flag.*list, kingdom))
            candidates->push_back(entity);
    }

    const KingdomDescriptor& kingdom;
    OrderList list;
    const xDebug::eWhere& where;
};

}  // namespace

const KingdomDescriptor* QuestKingdom(const xEntity::eEntity* hero)
{
    // This check has to come first, as the extender is dereferenced below without a null test.
    if (!EntityNationality::CheckedFatherLand(hero))
        return nullptr;
    return &Extender<EntityNationality>(hero)->FatherLand();
}

Flags::Order* KingdomOrder(const std::vector<Flags::Order*>& orders, const KingdomDescriptor& kingdom)
{
    // Null entries are skipped. With several orders of one kingdom in the list, the earliest is
    // returned.
    for (Flags::Order* order : orders)
        if (order && order->info.descriptor == kingdom)
            return order;
    return nullptr;
}

Flags::Order* OwnOrder(const xEntity::eEntity* hero, const xEntity::eEntity* target, OrderList list)
{
    // The hero's kingdom is asked for only when the target carries a flag; null can thus mean no
    // flag, no kingdom or no matching order.
    const auto* holder = Extender<Flags::OrderFlagHolder>(target);
    const KingdomDescriptor* kingdom = holder ? QuestKingdom(hero) : nullptr;
    return kingdom ? KingdomOrder(holder->flag.*list, *kingdom) : nullptr;
}

void CollectOrderFlagged(Task& quest, CandidateList& candidates, OrderList list, const xDebug::eWhere& where)
{
    const Flags::FlagsObserver* flags = Flags::FlagsObserver::SE_Find();
    const KingdomDescriptor* kingdom = flags ? QuestKingdom(quest.Owner()) : nullptr;
    if (!kingdom)
        return;
    const OrderQuestTestFunctor test(candidates, quest, *kingdom, list, where);
    for (xEntity::eEntity* entity : flags->orderFlags.entities)
        test(entity);
}

void BeginQuest(Task& quest, Flags::Order* order, Task& subTask, const char* ask)
{
    // Without an order the quest still starts; it just has no performer entered anywhere.
    if (order)
        order->AddPerformer(quest.Owner());
    quest.SetCurrentTask(&subTask);
    Sound::AskManager::PlayAsk(quest.Owner(), eTag(ask));
    EmotionsManager::SetEmotion(quest.Owner(), eTag("quest"));
}

void EndQuest(Task& quest, Flags::Order* order)
{
    // Needs the same order that BeginQuest was given, or the hero stays listed as a performer
    // there.
    if (order)
        order->RemovePerformer(quest.Owner());
    quest.ResetCurrentTask();
    EmotionsManager::SetEmotion(quest.Owner(), eTag::ZERO);
}

}  // namespace Game::AI
