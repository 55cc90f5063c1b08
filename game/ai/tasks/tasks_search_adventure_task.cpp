// The hero's expedition: the walk, the look around on the way, the offered
// enemies and the stored form.
#include "game/ai/tasks/tasks_search_adventure_task.h"

#include <algorithm>

#include "game/ai/ai_emotions_manager.h"
#include "game/ai/ai_task_params.h"
#include "game/ai/tasks/internal/tasks_answer_enemy.h"
#include "game/ai/tasks/internal/tasks_random_point.h"
#include "game/ai/tasks/internal/tasks_sub_task_blocks.h"
#include "game/ai/tasks/tasks_answers.h"
#include "game/inventoryitems/inventoryitems_elixir.h"
#include "game/magic/magic_rpg_module.h"
#include "game/sound/sound_ask_manager.h"
#include "io/sdl_writer.h"

namespace Game::AI {

// The expedition hands its work to one current sub-task: first the walk to a random point, then
// perhaps a heal, buff, attack or loot task that LookAround puts in its place. Step looks around
// only while walking, so after such a swap it just updates the sub-task, whose status becomes that
// of the expedition. HandlesAttacker can bring in the attack from outside. An update answer keeps
// Step from running at all.
const char SearchAdventureTask::kId[] = "SearchAdventureTask";
const char SearchAdventureTask::kNameKey[] = "#ai_SearchAdventureTask";
const char SearchAdventureTask::kIcon[] = "IMG_SearchAdventureTask";

// In seconds, and shared by all expeditions, as it is static.
float SearchAdventureTask::updateTime = 0.5f;

bool SearchAdventureTask::CanInterrupt()
{
    if (Answers())
        return WalkingTaskOf::CanInterrupt();
    Task* current = CurrentTask();
    // With a sub-task current, that sub-task decides whether the hero may be drawn away.
    return !current || current->CanInterrupt();
}

void SearchAdventureTask::OnInit()
{
    buff_.Init(Owner(), GetPurchaser(), GetTargetManager());
    heal_.Init(Owner(), GetPurchaser(), GetTargetManager());
    loot_.Init(Owner(), GetPurchaser(), GetTargetManager());
    attack_.Init(Owner(), GetPurchaser(), GetTargetManager());
    WalkingTaskOf::OnInit();
}

void SearchAdventureTask::OnStart()
{
    WalkingTaskOf::OnStart();
    xEntity::eEntity* hero = Owner();
    if (!hero)
        return;
    const RPGModule* rpg = RPGModule::Get(hero);
    // The larger of the two bounds is taken, whichever it is: 10 and 25 give 25. A hero without an
    // RPG module uses kDistance.
    const float distance = rpg ? std::max(rpg->AdventureDistanceMin(), rpg->AdventureDistanceMax()) : kDistance;
    WalkTo(PointInRandomDirection(GroundOf(*hero), distance), -1.0f);
    static const eTag ask("search_adventure");
    Sound::AskManager::PlayAsk(hero, ask);
    static const eTag search("search");
    EmotionsManager::SetEmotion(hero, search);
    if (RandomShare() <= 0.5f)
        UseFirstElixir(hero, {kSpeedElixir});
}

bool SearchAdventureTask::LookAround()
{
    BuffEntityStaticParams buff(false);
    // The chain stops at the first TryApply that succeeds, so the order is the priority: when the
    // buff applies, attack and loot are not even tried and take nothing up.
    Task* started = heal_.TryApply(nullptr)     ? static_cast<Task*>(&heal_)
                    : buff_.TryApply(&buff)     ? static_cast<Task*>(&buff_)
                    : attack_.TryApply(nullptr) ? static_cast<Task*>(&attack_)
                    : loot_.TryApply(nullptr)   ? static_cast<Task*>(&loot_)
                                                : nullptr;
    if (!started)
        return false;
    // The walk is given up only once a replacement is found; otherwise it goes on undisturbed.
    ResetCurrentTask();
    SetCurrentTask(started);
    return true;
}

TaskStatus SearchAdventureTask::Update()
{
    if (!(Answers() && Answers()->update))
        Status(Step());
    return TaskOf::Update();
}

TaskStatus SearchAdventureTask::Step()
{
    // The timer is checked first, so it is asked on every step, also when the hero is not walking.
    // A sub-task started here gets its first update on the next step.
    if (Game::QuantTimer::Check(timer_, updateTime) && Walking() && LookAround())
        return TaskStatus::Working;
    Task* current = CurrentTask();
    // Without a sub-task the status stays as it is.
    return current ? current->Update() : Status();
}

bool SearchAdventureTask::HandlesAttacker(xEntity::eEntity* enemy)
{
    FightUnlessIgnored(*this, attack_, enemy);
    return true;
}

void SearchAdventureTask::OnAbort()
{
    ResetCurrentTask();
    WalkingTaskOf::OnAbort();
}

void SearchAdventureTask::OnStop()
{
    WalkingTaskOf::OnStop();
    // Takes back the emotion "search" set in OnStart.
    EmotionsManager::SetEmotion(Owner(), eTag::ZERO);
}

bool SearchAdventureTask::LoadKey(xIo::xSdl::eReaderIterator& item)
{
    const SubTaskKey subs[] = {{"buff_entity_task", &buff_},
                               {"heal_entity_task", &heal_},
                               {"collect_loot_task", &loot_},
                               {"attack_entity_task", &attack_}};
    if (Task* loaded = LoadSubTask(*this, item, subs)) {
        // Set directly, as SetCurrentTask would start the loaded sub-task again.
        currentTask_ = loaded;
        return true;
    }
    return WalkingTaskOf::LoadKey(item);
}

void SearchAdventureTask::StoreKeys(xIo::xSdl::eWriter& writer) const
{
    // The walk has its own key, so the table below lists just the other four sub-tasks.
    if (Walking()) {
        const auto block = writer[kWalkKey];
        Walk().Store(writer);
        return;
    }
    const StoredSubTask subs[] = {{"buff_entity_task", &buff_},
                                  {"heal_entity_task", &heal_},
                                  {"collect_loot_task", &loot_},
                                  {"attack_entity_task", &attack_}};
    StoreSubTask(*this, writer, subs, kStoreWhere);
}

}  // namespace Game::AI
