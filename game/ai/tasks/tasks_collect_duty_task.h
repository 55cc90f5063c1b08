#pragma once
// A tax collector's errand: a building of its kingdom (neither the castle
// nor a guard tower) whose machine takes its tax card and holds at least
// "min_collect_money" gold, and that no other tax collector visits; the
// collect-duty movement takes the gold inside. The collector becomes the
// building's visitor only when the use starts, so that a choice never
// carried out (a question of the behaviour, say) keeps nobody away.
//
//     if (collect->TryApply(nullptr)) behaviour.SetCurrentTask(collect);
#include "game/ai/tasks/tasks_building_success.h"
#include "game/ai/tasks/tasks_building_use_of.h"
#include "game/ai/tasks/tasks_collect_duty_movement.h"

namespace Game::AI {

// The building chosen to collect from.
class GAME_API CollectDutySuccess : public BuildingSuccess {
public:
    using BuildingSuccess::BuildingSuccess;
};

class GAME_API CollectDutyTask
    : public BuildingUseOf<CollectDutyTask, CollectDutyMovement, NoStaticParams, CollectDutySuccess> {
public:
    static const char kId[];
    static const char kNameKey[];
    static const char kIcon[];
    static constexpr const char* kSource = "AI/Tasks/CollectDutyTask/CollectDutyTask";
    static constexpr const char* kMovementKey = "collectdutymovement";
    static constexpr xDebug::eWhere kStoreWhere{kSource, 0};
    static constexpr xDebug::eWhere kNoDoorWhere{kSource, 0};
    // The gold a building's machine holds before it is worth a visit.
    static constexpr float kMinCollectMoney = 1.0f;

    void CollectBuildings(CandidateList& candidates, StaticParams* params) override;

protected:
    // The old "buildingclass" is skipped with its block.
    bool LoadOwnKey(xIo::xSdl::eReaderIterator& item) override;
};

class GAME_API CollectDutyTask_Registrator : public TaskRegistratorOf<CollectDutyTask> {};

}  // namespace Game::AI
