#pragma once
// Sends a wounded unit (at or below "vhUndergoTreatmentTask_PercentHealth"
// per cent of its health) into a building of its kingdom that sells rest
// it can afford; the treatment movement heals it inside. Nearly whole again
// (95 %) while it may still be interrupted, the task is done.
//
//     if (treatment->TryApply(nullptr)) behaviour.SetCurrentTask(treatment);
#include "game/ai/tasks/tasks_building_success.h"
#include "game/ai/tasks/tasks_building_use_of.h"
#include "game/ai/tasks/tasks_undergo_treatment_movement.h"

namespace Game::AI {

// The building chosen for treatment.
class GAME_API UndergoTreatmentSuccess : public BuildingSuccess {
public:
    using BuildingSuccess::BuildingSuccess;
};

class GAME_API UndergoTreatmentTask
    : public BuildingUseOf<UndergoTreatmentTask, UndergoTreatmentMovement, NoStaticParams, UndergoTreatmentSuccess> {
public:
    static const char kId[];
    static const char kNameKey[];
    static const char kIcon[];
    static constexpr const char* kSource = "AI/Tasks/UndergoTreatmentTask/UndergoTreatmentTask";
    // The movement's block keeps the key it has always had.
    static constexpr const char* kMovementKey = "purchasemovement";
    static constexpr xDebug::eWhere kStoreWhere{kSource, 277};
    static constexpr xDebug::eWhere kNoDoorWhere{kSource, 337};
    // The health share that ends the treatment early, in per cent.
    static constexpr float kHealed = 95.0f;
    // Below this share an attacked unit goes on to its treatment.
    static constexpr float kFleeing = 50.0f;

    // The remark "undergo_treatment" and the emotion "building".
    void OnStart() override;
    // The use's step; nearly whole while interruptible: done.
    TaskStatus Update() override;
    // 84 answered; 88 ends the rest; then to the use.
    void OnNotify(xEntity::eNotify& notification) override;
    bool RequiresPositiveAllure() override { return false; }
    // No enemy, or health below half: the unit goes on.
    bool HandlesAttacker(xEntity::eEntity* enemy) override;
    // The resting places, when the unit is wounded enough.
    void CollectBuildings(CandidateList& candidates, StaticParams* params) override;
};

class GAME_API UndergoTreatmentTask_Registrator : public TaskRegistratorOf<UndergoTreatmentTask> {};

}  // namespace Game::AI
