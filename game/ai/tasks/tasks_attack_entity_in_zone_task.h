#pragma once
// Fights whatever enemy comes into a zone. It chooses its own target: the
// candidates are the enemies that the unit's sensor sees inside the outer
// radius around the zone's centre, so that TryApply with the zone takes a
// target or leaves the task as it was.
//
//     Game::AI::AttackEntityInZoneStaticParams zone(true, centre, 10.0f, 20.0f);
//     if (task->TryApply(&zone)) behaviour.StartTask(task);
#include "game/ai/ai_success.h"
#include "game/ai/ai_task_params.h"
#include "game/ai/tasks/tasks_task_of.h"

namespace Game::AI {

class GAME_API AttackEntityInZoneTask : public TaskOf<AttackEntityInZoneTask, AttackEntityInZoneStaticParams, AttackEntitySuccess> {
public:
    static const char kId[];
    static const char kNameKey[];
    static const char kIcon[];

    // The answered candidates under the test seam; else the enemies seen
    // inside the zone of the parameters (none without a zone).
    void CollectCandidates(CandidateList& candidates, StaticParams* params) override;
};

class GAME_API AttackEntityInZoneTask_Registrator : public TaskRegistratorOf<AttackEntityInZoneTask> {};

}  // namespace Game::AI
