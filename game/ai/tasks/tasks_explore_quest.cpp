// The explore quest: its flags, the pursuit and its count, the fights on
// the way, the hero among the order's performers and the stored form.
#include "game/ai/tasks/tasks_explore_quest.h"

#include "game/ai/ai_lookups.h"
#include "game/ai/tasks/internal/tasks_answer_enemy.h"
#include "game/ai/tasks/internal/tasks_quest_orders.h"
#include "game/ai/tasks/internal/tasks_random_point.h"
#include "game/ai/tasks/internal/tasks_sub_task_blocks.h"
#include "game/diplomacy/diplomacy_flag_holders.h"
#include "game/diplomacy/diplomacy_flags_observer.h"
#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/inventoryitems_elixir.h"
#include "game/utility/utility_stored_entity.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"
#include "game/utility/utility_entity_link.h"

namespace Game::AI {
namespace {

// The speed elixir's kind.
constexpr int kSpeedElixir = 6;

// The flag's holder; a flag without one is reported.
Flags::ExploreFlagHolder* FlagHolder(xEntity::eEntity* flag)
{
    auto* holder = Extender<Flags::ExploreFlagHolder>(flag);
    // Only a flag that exists but lacks the extender is reported. A null flag passes silently, so
    // callers still have to check the result.
    if (!holder && flag)
        ReportMissingExtender(ExploreQuest::kLoadWhere, flag, ExploreQuest::kNoExploreFlag);
    return holder;
}

// Keeps the flags that belong to one kingdom. It is built for a single CollectCandidates call and
// appends straight to that call's list.
class ExploreQuestTestFunctor : public TestFunctor {
public:
    ExploreQuestTestFunctor(CandidateList& candidates, Task& task, const KingdomDescriptor& kingdom)
        : TestFunctor(candidates, task), kingdom(kingdom)
    {
    }
    void operator()(xEntity::eEntity* entity) const
    {
        // Entries of the observer's list may be null; dropping them here lets MakeSuccess
        // dereference its candidate without a check.
        if (!entity || entity == task->Owner())
            return;
        const Flags::ExploreFlagHolder* holder = FlagHolder(entity);
        if (holder && holder->kingdom == kingdom)
            candidates->push_back(entity);
    }

    // A reference, not a copy: the descriptor must outlive the functor.
    const KingdomDescriptor& kingdom;
};

}  // namespace

const char ExploreQuest::kId[] = "ExploreQuest";
const char ExploreQuest::kNameKey[] = "#ai_ExploreQuest";
const char ExploreQuest::kIcon[] = "IMG_ExploreQuest";

void ExploreQuest::CopyFrom(const Task& task)
{
    Task::CopyFrom(task);
    // Only the pursuit is taken over. The flag, the count and the fight stay this task's own, so a
    // fresh copy fails Validate until Setup gives it a flag.
    if (const auto* other = dynamic_cast<const ExploreQuest*>(&task))
        pursueTask_.CopyFrom(other->pursueTask_);
}

bool ExploreQuest::Validate() { return target_.Get() != nullptr; }

void ExploreQuest::Setup(StaticParams*, Success* success)
{
    // A null success, or one of another type, leaves the quest without a flag, and Validate then
    // refuses it.
    const auto* record = dynamic_cast<const PursueTask::PursueSuccess*>(success);
    // The quest keeps its own copy, so the caller's record is not tied to the life of this task.
    success_.reset(record ? new PursueTask::PursueSuccess(*record) : nullptr);
    target_ = record ? record->target.Get() : nullptr;
    // Counted for one flag only: a count left from other flags would
    // explore this one at its first pursuit that ends away from it.
    if (countedFlag_.Get() != target_.Get()) {
        pursuitCount_ = 0;
        countedFlag_ = target_.Get();
    }
    PursueStaticParams params;
    params.target = target_.Get();
    if (record)
        params.pathInfo = record->pathInfo;
    params.isInfinity = true;
    // The record's path travels inside the params, which is why no success is handed on.
    pursueTask_.Setup(&params, nullptr);
}

void ExploreQuest::PursueFlag(xEntity::eEntity* flag)
{
    // The goal is built anew from the flag's present position, since a fight may have drawn the
    // hero off its first path. The flag is dereferenced, so it must not be null.
    PursueStaticParams params;
    params.target = flag;
    params.pathInfo = PathInfo(flag->Position(), -1, ExploreFlagActivationRadius());
    params.isInfinity = true;
    pursueTask_.Setup(&params, nullptr);
    SetCurrentTask(&pursueTask_);
}

Flags::Order* ExploreQuest::FlagOrder() const
{
    // Looked up without a report, unlike FlagHolder: a missing holder just means there is no
    // order. The pointer is borrowed from the holder and must not be kept.
    const auto* holder = Extender<Flags::ExploreFlagHolder>(target_.Get());
    return holder ? holder->order.get() : nullptr;
}

void ExploreQuest::OnInit()
{
    pursueTask_.Init(owner_, purchaser_, targetManager_);
    attackTask_.Init(owner_, purchaser_, targetManager_);
}

void ExploreQuest::OnStart()
{
    TaskOf::OnStart();
    BeginQuest(*this, FlagOrder(), pursueTask_, "explore_quest");
    if (RandomShare() <= kElixirChance)
        UseFirstElixir(Owner(), {kSpeedElixir});
}

void ExploreQuest::OnAbort()
{
    // The order is found through target_, which OnStop clears, so it has to be fetched while the
    // flag is still set.
    EndQuest(*this, FlagOrder());
    TaskOf::OnAbort();
}

void ExploreQuest::OnStop()
{
    // countedFlag_ and pursuitCount_ are left alone. A hero stopped after two far pursuits and
    // sent to the same flag again explores it when the next one ends, wherever that is.
    target_ = nullptr;
    success_.reset();
    TaskOf::OnStop();
}

TaskStatus ExploreQuest::Update()
{
    // When answers are set, the quest's own step is skipped altogether; TaskOf::Update runs in
    // both cases and gives the result.
    if (!Answers())
        Status(Step());
    return TaskOf::Update();
}

TaskStatus ExploreQuest::Step()
{
    Task* current = CurrentTask();
    if (!current)
        return TaskStatus::Done;
    const TaskStatus status = current->Update();
    if (status == TaskStatus::Working)
        return status;
    // If the flag vanished during the pursuit, this is passed over and the pursuit's own status is
    // returned at the bottom.
    if (current == &pursueTask_ && pursueTask_.Target())
        return PursuitEnded(pursueTask_.Target(), status);
    // The outcome of the fight does not matter: won or failed, the hero goes back to the flag as
    // long as it exists.
    if (current == &attackTask_ && target_.Get()) {
        ResetCurrentTask();
        PursueFlag(target_.Get());
        return TaskStatus::Working;
    }
    return status;
}

TaskStatus ExploreQuest::PursuitEnded(xEntity::eEntity* flag, TaskStatus status)
{
    // Without an owner the distance is 0, which counts as having arrived.
    const float distance = Owner() ? (flag->Position() - Owner()->Position()).Norm() : 0.0f;
    // The count rises only when the first test holds, so near endings never add to it. With R = 5,
    // ending 8 away explores at once; ending 12 away returns the pursuit's status at counts 1 and
    // 2, and at 3 falls through to explore.
    if (2.0f * ExploreFlagActivationRadius() < distance && ++pursuitCount_ < kPursuitsToExplore)
        return status;
    // A flag without a holder is reported and not explored, yet the quest still ends as done.
    if (Flags::ExploreFlagHolder* holder = FlagHolder(flag))
        holder->Explore(Owner());
    return TaskStatus::Done;
}

void ExploreQuest::OnNotify(xEntity::eNotify& notification)
{
    if (pursueTask_.IsActive())
        pursueTask_.OnNotify(notification);
}

bool ExploreQuest::HandlesAttacker(xEntity::eEntity* enemy)
{
    if (enemy && !(attackTask_.IsActive() && attackTask_.IgnoresAttacker(enemy)))
        AttackIfReachable(*this, attackTask_, enemy);
    // Also true for a null enemy and for one the hero does not go after.
    return true;
}

void ExploreQuest::CollectCandidates(CandidateList& candidates, StaticParams* params)
{
    if (Answers()) {
        TaskOf::CollectCandidates(candidates, params);
        return;
    }
    // Without an observer the kingdom is not even asked for, so nothing is reported then.
    const Flags::FlagsObserver* flags = Flags::FlagsObserver::SE_Find();
    // A hero without a kingdom is reported and finds nothing.
    const KingdomDescriptor* kingdom = flags ? QuestKingdom(Owner()) : nullptr;
    if (!kingdom)
        return;
    const ExploreQuestTestFunctor test(candidates, *this, *kingdom);
    for (xEntity::eEntity* entity : flags->exploreFlags.entities)
        test(entity);
}

Success* ExploreQuest::MakeSuccess(PathsFinder& finder, float allure, xEntity::eEntity* candidate)
{
    if (Answers())
        return TaskOf::MakeSuccess(finder, allure, candidate);
    // The finder goes unused: a flag is offered whether or not a route to it exists, and the
    // pursuit has to cope with that.
    const PathInfo goal(candidate->Position(), -1, ExploreFlagActivationRadius());
    return new PursueTask::PursueSuccess(allure, GetName(), goal, candidate);
}

bool ExploreQuest::LoadKey(xIo::xSdl::eReaderIterator& item)
{
    const SubTaskKey subs[] = {{"pursuetask", &pursueTask_}, {"attackentitytask", &attackTask_}};
    if (Task* loaded = LoadSubTask(*this, item, subs)) {
        // The sub-task that was loaded becomes the running one, so Step resumes with the pursuit
        // or the fight that was under way.
        currentTask_ = loaded;
    } else if (item.IsKey("count")) {
        item >> pursuitCount_;
    } else if (item.IsKey("target")) {
        Utility::LoadEntityLink(item, target_, kLoadWhere, kTargetNotFound);
        // The counted flag has no key of its own. Taking it from the target lets a later Setup for
        // the same flag keep the loaded count.
        countedFlag_ = target_.Get();
    } else {
        return false;
    }
    return true;
}

void ExploreQuest::StoreKeys(xIo::xSdl::eWriter& writer) const
{
    const StoredSubTask subs[] = {{"pursuetask", &pursueTask_}, {"attackentitytask", &attackTask_}};
    StoreSubTask(*this, writer, subs, kStoreWhere);
    // A zero is left out; a new quest that finds no such key keeps its default of 0.
    if (pursuitCount_ != 0)
        writer["count"] << pursuitCount_;
    Utility::StoreEntity(writer, "target", target_.Get());
}

}  // namespace Game::AI
