// The hero behaviour's tasks, stored block, copy and bottle reflex.
#include "game/ai/behaviours/behaviours_hero_behaviour.h"

#include "game/ai/behaviours/internal/behaviours_attempts.h"
#include "game/ai/tasks/tasks_attack_entity_task.h"
#include "game/ai/tasks/tasks_attack_quest.h"
#include "game/ai/tasks/tasks_buff_entity_task.h"
#include "game/ai/tasks/tasks_casting_task.h"
#include "game/ai/tasks/tasks_collect_loot_task.h"
#include "game/ai/tasks/tasks_explore_quest.h"
#include "game/ai/tasks/tasks_go_safety_building_fear_task.h"
#include "game/ai/tasks/tasks_go_safety_building_task.h"
#include "game/ai/tasks/tasks_heal_entity_task.h"
#include "game/ai/tasks/tasks_pay_duty_task.h"
#include "game/ai/tasks/tasks_protect_quest.h"
#include "game/ai/tasks/tasks_purchase_task.h"
#include "game/ai/tasks/tasks_random_walk_task.h"
#include "game/ai/tasks/tasks_search_adventure_task.h"
#include "game/ai/tasks/tasks_theft_task.h"
#include "game/ai/tasks/tasks_undergo_treatment_task.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_mana.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::AI {

// Sets up a hero's tasks and keeps its stored state, its party listening and its bottle reflex in
// step. The constructor fills the everyday list, then builds the adventure list from pointers to
// those same tasks, so each hero refers to its own tasks and not to its prototype's. LoadIt reads
// a definition into the fields and MakeInstance copies them to a new hero; both set the party
// through SetPartyId, which keeps the subscription matched to the id. HandleEvent filters the
// health and mana changes, and the two Extender functions find this behaviour on an entity.
HeroBehaviour::HeroBehaviour()
{
    AddOrderTasks(*this);
    // These are added before the loop below, which looks seven of them up by id; a lookup can only
    // find a task that is already in the list.
    for (Task* task : std::initializer_list<Task*>{
             new AttackQuest, new ProtectQuest, new ExploreQuest, new TheftTask, new CastingTask, new BuffEntityTask,
             new HealEntityTask, new AttackEntityTask, new SearchAdventureTask, new RandomWalkTask,
             new CollectLootTask, new PayDutyTask, new PurchaseTask, new UndergoTreatmentTask,
             new GoSafetyBuildingTask, new GoSafetyBuildingFearTask})
        AddTask(kEveryday, task);
    // The order of the list decides between equal scores.
    for (const char* id : {AttackQuest::kId, ProtectQuest::kId, ExploreQuest::kId, TheftTask::kId, CastingTask::kId,
                           CollectLootTask::kId, AttackEntityTask::kId})
        adventures_.emplace_back(nullptr, FindTask(kEveryday, id));
    // Both events are needed for the bottle reflex in HandleEvent.
    SetHandler(EVENT_HEALTH_CHANGED);
    SetHandler(EVENT_MANA_CHANGED);
}

HeroBehaviour::~HeroBehaviour() = default;

void HeroBehaviour::RIX_Handle()
{
    Behaviour::RIX_Handle();
    Purchaser::RIX_Tables();
    HeroTargetManager::RIX_Handle();
}

Purchaser* HeroBehaviour::GetPurchaser() const
{
    // The method is const but callers get a changeable purchaser, hence the const_cast. The
    // static_cast picks the Purchaser part of this object, so the result lives exactly as long as
    // the behaviour.
    return const_cast<Purchaser*>(static_cast<const Purchaser*>(this));
}

TargetManager* HeroBehaviour::GetTargetManager() const
{
    return const_cast<TargetManager*>(static_cast<const TargetManager*>(this));
}

void HeroBehaviour::OnAttached() { owner = Owner(); }

void HeroBehaviour::SetPartyId(int id)
{
    partyId_ = id;
    const bool listen = IsValidPartyId(id);
    // The handler is touched only when the answer changes: going from -1 to 5 subscribes, from 5
    // to 7 changes nothing, and from 7 back to -1 unsubscribes.
    if (listen != listensForParty_)
        SetHandler(kPartyDissolved, listen);
    listensForParty_ = listen;
}

void HeroBehaviour::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    Behaviour::Store(writer, prototype);
    // Only the party data is written besides the base keys. The crazy factor is read by LoadIt but
    // not stored here; an instance gets it from its prototype.
    writer["party_id"] << partyId_;
    writer["party_rank"] << partyRank_;
}

void HeroBehaviour::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem)) {
        Behaviour::LoadIt(item);
        return;
    }
    if (item.IsKey("party_id")) {
        // The id is read into a local and passed to SetPartyId, because reading straight into
        // partyId_ would leave the hero without its dissolution handler.
        int id = -1;
        item >> id;
        SetPartyId(id);
    } else if (item.IsKey("party_rank")) {
        item >> partyRank_;
    } else if (item.IsKey("crazy_factor")) {
        item >> crazyFactor_;
    } else if (item.IsKey("purchasemanager")) {
        Purchaser::Load(item.Reader());
    } else if (item.IsKey("herotargetmanager")) {
        HeroTargetManager::Load(item.Reader());
    } else {
        Behaviour::LoadIt(item);
    }
}

void HeroBehaviour::MakeInstance(const eResource* prototype, unsigned long key)
{
    Behaviour::MakeInstance(prototype, key);
    // The cast gives null for a null prototype or one of another kind; the base part is then
    // already copied and the hero's own fields keep their values.
    const auto* hero = dynamic_cast<const HeroBehaviour*>(prototype);
    if (!hero)
        return;
    // listensForParty_ describes this instance's own subscription, so it is not copied; SetPartyId
    // works it out from the id.
    SetPartyId(hero->partyId_);
    partyRank_ = hero->partyRank_;
    crazyFactor_ = hero->crazyFactor_;
    // Only the two base parts are assigned. Assigning the whole object would also copy
    // adventures_, whose pointers lead to the prototype's tasks.
    Purchaser::operator=(*hero);
    HeroTargetManager::operator=(*hero);
}

void HeroBehaviour::HandleEvent(eEvent& event)
{
    Behaviour::HandleEvent(event);
    if (event != EVENT_HEALTH_CHANGED && event != EVENT_MANA_CHANGED)
        return;
    // Every entity's changes come here: only this hero's count.
    const auto* change = dynamic_cast<const eValueChanged*>(event.Data());
    xEntity::eEntity* hero = Owner();
    if (!change || !hero || change->entity != hero)
        return;
    // The test at the top lets only two events through, so the else branch can only be a mana
    // change.
    if (event == EVENT_HEALTH_CHANGED)
        Health::DrinkPotionIfLow(hero);
    else
        Mana::DrinkPotionIfLow(hero);
}

}  // namespace Game::AI

namespace Game {

template <>
AI::HeroBehaviour* Extender<AI::HeroBehaviour>(const xEntity::eEntity* entity)
{
    // Every behaviour shares the fast id: the kind is asked.
    return dynamic_cast<AI::HeroBehaviour*>(Extender<AI::Behaviour>(entity));
}

template <>
AI::HeroBehaviour* CheckedExtender<AI::HeroBehaviour>(const xEntity::eEntity* entity)
{
    AI::HeroBehaviour* found = Extender<AI::HeroBehaviour>(entity);
    // The report does not stop the caller: null is still returned and has to be checked.
    if (!found)
        ReportMissingExtender(AI::HeroBehaviour::kMissingWhere, entity, AI::HeroBehaviour::kMissing);
    return found;
}

}  // namespace Game
