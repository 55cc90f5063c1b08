#pragma once
// A hero of no party at a party gathering: it chooses one of its own
// kingdom's living buildings whose party builder has an active casting,
// registers there while it runs and guards the building through an
// embedded protection (0.9 R to R around it, R = "vhRadius_PresentPrize",
// no time limit) until the casting is over or the party is formed
// (notification 89), when it is done.
//
//     if (task->TryApply(nullptr)) holder.SetCurrentTask(task);   // listed, emotion "party"
//     task->Store(writer);    // {base ...}{protect_entity_task {...}}{is_free 0}
#include "base/debug.h"
#include "game/ai/ai_success.h"
#include "game/ai/tasks/tasks_protect_entity_task.h"
#include "game/ai/tasks/tasks_task_of.h"

namespace Game::AI {

class GAME_API CastingTask : public TaskOf<CastingTask, NoStaticParams, ProtectEntitySuccess> {
public:
    static const char kId[];
    static const char kNameKey[];
    static const char kIcon[];
    static constexpr xDebug::eWhere kStoreWhere{".\\AI\\Task\\CastingTask", 0};

    // The base part only.
    void CopyFrom(const Task& task) override;
    // The protection's.
    bool Validate() override;
    // The guarding radii and the record to the protection.
    void Setup(StaticParams* params, Success* success) override;
    // Done once free, else the protection's status.
    TaskStatus Update() override;
    // To the protection; 89 frees the hero.
    void OnNotify(xEntity::eNotify& notification) override;
    // The protection's answer.
    bool HandlesAttacker(xEntity::eEntity* enemy) override;
    void OnInit() override;
    // Guarding, listed by the building's party builder, emotion "party".
    void OnStart() override;
    // Off the builder's list, guarding stopped, no emotion.
    void OnAbort() override;
    // Not free.
    void OnStop() override;
    // Only for a hero of no party: the kingdom's buildings with a casting.
    void CollectCandidates(CandidateList& candidates, StaticParams* params) override;
    // A path to the building at melee reach, or null.
    Success* MakeSuccess(PathsFinder& finder, float allure, xEntity::eEntity* candidate) override;

    // The building guarded, or null.
    xEntity::eEntity* Gathering() const { return protectTask_.Target(); }
    bool IsFree() const { return isFree_; }
    const ProtectEntityTask& Protection() const { return protectTask_; }

protected:
    // "protect_entity_task" (current again) and "is_free".
    bool LoadKey(xIo::xSdl::eReaderIterator& item) override;
    void StoreKeys(xIo::xSdl::eWriter& writer) const override;

private:
    bool isFree_ = false;
    ProtectEntityTask protectTask_;
};

class GAME_API CastingTask_Registrator : public TaskRegistratorOf<CastingTask> {};

}  // namespace Game::AI
