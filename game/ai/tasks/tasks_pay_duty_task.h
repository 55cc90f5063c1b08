#pragma once
// Takes the gold on the unit's tax card to a building of its kingdom of one
// of the classes given, where its pay-duty movement pays it in. A tax
// collector goes once it carries its kingdom's "min_duty_money", any other
// unit once its card's "satietybarrier" is reached.
//
//     Game::AI::PayDutyStaticParams params;
//     params.buildingClasses = {eTag("castle")};
//     if (pay->TryApply(&params)) behaviour.SetCurrentTask(pay);
#include "game/ai/ai_task_params.h"
#include "game/ai/tasks/tasks_building_success.h"
#include "game/ai/tasks/tasks_building_use_of.h"
#include "game/ai/tasks/tasks_pay_duty_movement.h"

namespace Game::AI {

// The building chosen to pay in.
class GAME_API PayDutySuccess : public BuildingSuccess {
public:
    using BuildingSuccess::BuildingSuccess;
};

class GAME_API PayDutyTask
    : public BuildingUseOf<PayDutyTask, PayDutyMovement, PayDutyStaticParams, PayDutySuccess> {
public:
    static const char kId[];
    static const char kNameKey[];
    static const char kIcon[];
    static constexpr const char* kSource = "AI/Tasks/PayDutyTask/PayDutyTask";
    static constexpr const char* kMovementKey = "paydutymovement";
    static constexpr xDebug::eWhere kStoreWhere{kSource, 267};
    static constexpr xDebug::eWhere kNoDoorWhere{kSource, 340};
    // The gold a tax collector carries before it pays in: the kingdoms'
    // "min_duty_money" as a kingdom without its own has it.
    static constexpr float kMinDutyMoney = 100.0f;
    // Whatever the building's rating, the record is worth this much.
    static constexpr float kValue = 100.0f;

    // The parameters' flag becomes the movement's is_die.
    void Setup(StaticParams* params, Success* success) override;
    // The emotion "building".
    void OnStart() override;
    // 84 answered; 88 ends the rest (a second one is written to the
    // console); then to the use.
    void OnNotify(xEntity::eNotify& notification) override;
    // Rated or not, every candidate is tried.
    bool RequiresPositiveAllure() override { return false; }
    // The buildings of the classes given, once the card holds enough gold.
    void CollectBuildings(CandidateList& candidates, StaticParams* params) override;
};

class GAME_API PayDutyTask_Registrator : public TaskRegistratorOf<PayDutyTask> {};

}  // namespace Game::AI
