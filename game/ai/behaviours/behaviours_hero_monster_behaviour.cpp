// The monster heroes' strategies, decisions, answer to an attack and their
// target manager's part.
#include "game/ai/behaviours/behaviours_hero_monster_behaviour.h"

#include "game/ai/ai_task_params.h"
#include "game/ai/behaviours/internal/behaviours_attempts.h"
#include "game/ai/tasks/tasks_attack_entity_task.h"
#include "game/ai/tasks/tasks_buff_entity_task.h"
#include "game/ai/tasks/tasks_hunting_task.h"
#include "game/ai/tasks/tasks_sleep_task.h"
#include "io/sdl_iterator.h"

namespace Game::AI {

// Gives a monster hero four everyday tasks besides the order tasks and picks among them. Work
// tries a buff, then an attack, and starts the hunt when neither can begin; relaxation goes
// straight to sleep. OnAttacked can interrupt that choice, either with a fight or by stopping the
// sleep. The target factors come from the definition through LoadIt and reach each new monster
// through MakeInstance.
HeroMonsterBehaviour::HeroMonsterBehaviour()
{
    AddOrderTasks(*this);
    for (Task* task : std::initializer_list<Task*>{new HuntingTask, new BuffEntityTask, new AttackEntityTask,
                                                   new SleepTask})
        AddTask(kEveryday, task);
}

void HeroMonsterBehaviour::RIX_Handle()
{
    // Both bases have a method of this name, so each call is qualified; an unqualified one would
    // not compile or would call this method again.
    Behaviour::RIX_Handle();
    HeroMonsterTargetManager::RIX_Handle();
}

TargetManager* HeroMonsterBehaviour::GetTargetManager() const
{
    return const_cast<TargetManager*>(static_cast<const TargetManager*>(this));
}

void HeroMonsterBehaviour::OnAttached() { owner = Owner(); }

void HeroMonsterBehaviour::OnWorkMotive(const char*)
{
    BuffEntityStaticParams buff(false);
    if (TryEveryday(*this, BuffEntityTask::kId, &buff) || TryEveryday(*this, AttackEntityTask::kId, nullptr))
        return;
    // The hunt is the last resort, so its outcome is not tested here as it is for the two attempts
    // above.
    SetupAndStart(*this, FindTask(kEveryday, HuntingTask::kId), nullptr);
}

void HeroMonsterBehaviour::OnRelaxationMotive(const char*)
{
    SetupAndStart(*this, FindTask(kEveryday, SleepTask::kId), nullptr);
}

bool HeroMonsterBehaviour::OnAttacked(int, xEntity::eEntity* attacker)
{
    // With a known attacker the answer is final, even when it is false: the code below that stops
    // a sleep is not reached.
    if (attacker)
        return AnswerAttacker(*this, attacker, nullptr);
    // A blow from nowhere wakes the sleeper: with no task the next update
    // decides anew.
    if (const Task* current = CurrentTask(); current && current->GetId() == SleepTask::kId)
        ResetCurrentTask();
    // Waking is not a fight, so the caller still gets false after the sleep has been stopped.
    return false;
}

void HeroMonsterBehaviour::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    // Both tests must hold; everything else, including what is not an item, is left to the base.
    if ((item.Flags() & xIo::xSdl::eReaderIterator::onItem) && item.IsKey("heromonstertargetmanager")) {
        HeroMonsterTargetManager::Load(item.Reader());
        return;
    }
    Behaviour::LoadIt(item);
}

void HeroMonsterBehaviour::MakeInstance(const eResource* prototype, unsigned long key)
{
    // The base part is copied whatever the prototype is; the target factors follow only when it is
    // a monster hero too.
    Behaviour::MakeInstance(prototype, key);
    if (const auto* monster = dynamic_cast<const HeroMonsterBehaviour*>(prototype))
        HeroMonsterTargetManager::operator=(*monster);
}

}  // namespace Game::AI
