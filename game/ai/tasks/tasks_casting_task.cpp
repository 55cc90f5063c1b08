// The hero at a party gathering: its candidates, the guarding and the
// gathering's end.
#include "game/ai/tasks/tasks_casting_task.h"

#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_behaviour_codes.h"
#include "game/ai/ai_emotions_manager.h"
#include "game/ai/ai_lookups.h"
#include "game/ai/ai_paths_finder.h"
#include "game/ai/parts/parts_builder.h"
#include "game/ai/tasks/internal/tasks_own_kingdom.h"
#include "game/ai/tasks/internal/tasks_sub_task_blocks.h"
#include "game/buildings/buildings_observer.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity_notify.h"

namespace Game::AI {
namespace {

// Keeps a hero at a party gathering by handing the guarding to an embedded protection and adding
// the registration with the building's party builder. A building passes from the candidate scan
// through a path check into a record, which Setup gives to the protection; from then on
// Gathering() reads the target from there. Starting the task lists the hero and sets the emotion,
// and aborting undoes both. The end comes as a notification that only sets isFree_, which the next
// Update turns into Done.
class CastingTestFunctor : public TestFunctor {
public:
    CastingTestFunctor(CandidateList& candidates, Task& task)
        : TestFunctor(candidates, task)
    {
        // Only for its report of a unit without a nationality.
        (void)OwnKingdom(task.Owner());
    }
    void operator()(xEntity::eEntity* building) const
    {
        // The relation is asked between the two entities themselves, so the kingdom looked up in
        // the constructor plays no part in the filter.
        if (building && IsAlive(building) &&
            Diplomacy::EntitiesHaveRelation(task->Owner(), building, Diplomacy::same) &&
            PartsBuilder::IsCasting(building))
            candidates->push_back(building);
    }
};

}  // namespace

const char CastingTask::kId[] = "CastingTask";
const char CastingTask::kNameKey[] = "#ai_CastingTask";
const char CastingTask::kIcon[] = "IMG_CastingTask";

// Calls Task's copy directly, past TaskOf's; isFree_ and the protection keep the values they had.
void CastingTask::CopyFrom(const Task& task) { Task::CopyFrom(task); }

bool CastingTask::Validate() { return protectTask_.Validate(); }

void CastingTask::Setup(StaticParams*, Success* success)
{
    const float radius = RadiusPresentPrize();
    // With a radius of 10 the protection gets 9 and 10.
    ProtectEntityStaticParams params(0.9f * radius, radius, -1.0f);
    protectTask_.Setup(&params, success);
}

void CastingTask::OnInit() { protectTask_.Init(owner_, purchaser_, targetManager_); }

void CastingTask::OnStart()
{
    TaskOf::OnStart();
    SetCurrentTask(&protectTask_);
    if (PartsBuilder* builder = Extender<PartsBuilder>(Gathering()))
        builder->AddCandidate(Owner());
    EmotionsManager::SetEmotion(Owner(), eTag("party"));
}

void CastingTask::OnAbort()
{
    // Gathering() reads the building from the protection, so the hero is taken off the list before
    // that sub-task is reset.
    if (xEntity::eEntity* building = Gathering())
        if (PartsBuilder* builder = PartsBuilder::Checked(building))
            builder->RemoveCandidate(Owner());
    ResetCurrentTask();
    EmotionsManager::SetEmotion(Owner(), eTag::ZERO);
    TaskOf::OnAbort();
}

void CastingTask::OnStop()
{
    // A flag left set would make the next run report Done on its first Update.
    isFree_ = false;
    TaskOf::OnStop();
}

TaskStatus CastingTask::Update()
{
    // Once the hero is free the protection is no longer updated, so a failure of its own cannot
    // replace Done.
    Status(isFree_ ? TaskStatus::Done : protectTask_.Update());
    return TaskOf::Update();
}

void CastingTask::OnNotify(xEntity::eNotify& notification)
{
    protectTask_.OnNotify(notification);
    // The answered mark is masked out, so a notification that was already answered still frees the
    // hero.
    if ((uint32_t(notification) & ~xEntity::NOTIFY_ANSWERED) == uint32_t(NC_CastingFinished::Id()))
        isFree_ = true;
}

bool CastingTask::HandlesAttacker(xEntity::eEntity* enemy) { return protectTask_.IgnoresAttacker(enemy); }

void CastingTask::CollectCandidates(CandidateList& candidates, StaticParams* params)
{
    if (Answers()) {
        TaskOf::CollectCandidates(candidates, params);
        return;
    }
    const Behaviour* behaviour = CheckedExtender<Behaviour>(Owner());
    if (!behaviour || Behaviour::IsValidPartyId(behaviour->GetPartyId()))
        return;
    BuildingObserver* buildings = BuildingObserver::SE_Find();
    if (!buildings)
        return;
    const CastingTestFunctor test(candidates, *this);
    for (xEntity::eEntity* building : buildings->Buildings())
        test(building);
}

Success* CastingTask::MakeSuccess(PathsFinder& finder, float allure, xEntity::eEntity* candidate)
{
    if (Answers())
        return TaskOf::MakeSuccess(finder, allure, candidate);
    // The path serves only as a test of reachability and is dropped; the record carries the
    // rating, the name and the building.
    PathInfo path;
    if (!finder.FindPathToEntity(candidate, path))
        return nullptr;
    return new ProtectEntitySuccess(allure, GetName(), candidate);
}

bool CastingTask::LoadKey(xIo::xSdl::eReaderIterator& item)
{
    const SubTaskKey subs[] = {{"protect_entity_task", &protectTask_}};
    // Assigned directly instead of through SetCurrentTask, so the loaded protection resumes
    // without going through a start.
    if (Task* loaded = LoadSubTask(*this, item, subs))
        currentTask_ = loaded;
    else if (item.IsKey("is_free"))
        item >> isFree_;
    else
        return false;
    return true;
}

void CastingTask::StoreKeys(xIo::xSdl::eWriter& writer) const
{
    const StoredSubTask subs[] = {{"protect_entity_task", &protectTask_}};
    StoreSubTask(*this, writer, subs, kStoreWhere);
    // Stored so that a hero freed after the last Update still finishes after loading.
    writer["is_free"] << isFree_;
}

}  // namespace Game::AI
