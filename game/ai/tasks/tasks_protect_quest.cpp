// The protect quest: its flagged candidates, the guarding, the hero among
// the order's performers and the stored form.
#include "game/ai/tasks/tasks_protect_quest.h"

#include "game/ai/ai_paths_finder.h"
#include "game/ai/tasks/internal/tasks_quest_orders.h"
#include "game/ai/tasks/internal/tasks_sub_task_blocks.h"
#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_flags.h"
#include "game/extenders/extenders_extender.h"
#include "game/utility/utility_stored_entity.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"
#include "game/utility/utility_entity_link.h"

namespace Game::AI {

// Lets a hero serve a protect order by wrapping a ProtectEntityTask. Candidates come from order
// flags, MakeSuccess keeps those a route leads to, and Setup gives the chosen record to both the
// quest and the protection. While it runs, Update passes the work to the protection and takes over
// its status, but first checks that the order still stands. The order itself is not held; OwnOrder
// looks it up through target_ whenever it is needed.
const char ProtectQuest::kId[] = "ProtectQuest";
const char ProtectQuest::kNameKey[] = "#ai_ProtectQuest";
const char ProtectQuest::kIcon[] = "IMG_ProtectQuest";
float ProtectQuest::guardRadius = 20.0f;

void ProtectQuest::CopyFrom(const Task& task)
{
    Task::CopyFrom(task);
    if (const auto* other = dynamic_cast<const ProtectQuest*>(&task))
        protectTask_.CopyFrom(other->protectTask_);
}

bool ProtectQuest::Validate() { return target_.Get() != nullptr; }

void ProtectQuest::Setup(StaticParams*, Success* success)
{
    const auto* record = dynamic_cast<const ProtectEntitySuccess*>(success);
    success_.reset(record ? new ProtectEntitySuccess(*record) : nullptr);
    target_ = record ? record->target.Get() : nullptr;
    // At the default of 20 a building gets R = 30 and radii of 25.5 and 30, another entity 17 and
    // 20.
    const float radius = Extender<Building>(target_.Get()) ? 1.5f * guardRadius : guardRadius;
    ProtectEntityStaticParams params(0.85f * radius, radius, -1.0f);
    // The protection receives the same record and so the same target; without a fitting record
    // both end up with none. The time of -1 gives it no limit of its own.
    protectTask_.Setup(&params, success);
}

Flags::Order* ProtectQuest::OwnOrder() const
{
    // The namespace must be written out, because inside the class the plain name finds this method
    // and not the free function.
    return AI::OwnOrder(Owner(), target_.Get(), &Flags::OrderFlag::protectOrders);
}

void ProtectQuest::OnInit() { protectTask_.Init(owner_, purchaser_, targetManager_); }

void ProtectQuest::OnStart()
{
    TaskOf::OnStart();
    BeginQuest(*this, OwnOrder(), protectTask_, "protect_quest");
}

void ProtectQuest::OnAbort()
{
    // Needs target_ to find the order whose performers the hero leaves, so it has to run before
    // OnStop drops the target.
    EndQuest(*this, OwnOrder());
    TaskOf::OnAbort();
}

void ProtectQuest::OnStop()
{
    target_ = nullptr;
    success_.reset();
    TaskOf::OnStop();
}

TaskStatus ProtectQuest::Update()
{
    if (!Answers()) {
        // Asked on every such update because the order can go away while the hero is guarding. The
        // protection clears its own target when it stops, which ends the quest here too.
        if (!protectTask_.Target() || !OwnOrder())
            Status(TaskStatus::Done);
        else
            Status(protectTask_.Update());
    }
    return TaskOf::Update();
}

void ProtectQuest::OnNotify(xEntity::eNotify& notification)
{
    if (protectTask_.IsActive())
        protectTask_.OnNotify(notification);
}

bool ProtectQuest::HandlesAttacker(xEntity::eEntity* enemy) { return protectTask_.IgnoresAttacker(enemy); }

void ProtectQuest::CollectCandidates(CandidateList& candidates, StaticParams* params)
{
    if (Answers()) {
        TaskOf::CollectCandidates(candidates, params);
        return;
    }
    // A hero without a kingdom is reported and finds nothing.
    CollectOrderFlagged(*this, candidates, &Flags::OrderFlag::protectOrders, kLoadWhere);
}

Success* ProtectQuest::MakeSuccess(PathsFinder& finder, float allure, xEntity::eEntity* candidate)
{
    if (Answers())
        return TaskOf::MakeSuccess(finder, allure, candidate);
    PathInfo path;
    MakePathInfo(candidate, path);
    // The route only tests whether the candidate can be reached: path is dropped afterwards, and
    // the record carries just the rating, the name and the entity.
    if (!finder.FindPath(candidate, path))
        return nullptr;
    return new ProtectEntitySuccess(allure, GetName(), candidate);
}

bool ProtectQuest::LoadKey(xIo::xSdl::eReaderIterator& item)
{
    const SubTaskKey subs[] = {{"protectentitytask", &protectTask_}};
    if (Task* loaded = LoadSubTask(*this, item, subs)) {
        currentTask_ = loaded;
    } else if (item.IsKey("target")) {
        // The quest's own target, kept apart from the one that the protection stores inside its
        // block. No success record is rebuilt here.
        Utility::LoadEntityLink(item, target_, kLoadWhere, kTargetNotFound);
    } else {
        return false;
    }
    return true;
}

void ProtectQuest::StoreKeys(xIo::xSdl::eWriter& writer) const
{
    const StoredSubTask subs[] = {{"protectentitytask", &protectTask_}};
    StoreSubTask(*this, writer, subs, kStoreWhere);
    Utility::StoreEntity(writer, "target", target_.Get());
}

}  // namespace Game::AI
