#pragma once
// What the two safety-building tasks share: a use of the chosen building
// (UseBuildingTask) with a GoSafetyBuildingMovement that decides what the
// unit does inside. The behaviour's conditions (GoSafetyBuildingDynamicParams)
// go to the movement (the exit condition, asked inside) and to the use (the
// break condition, asked on the way: true ends the use at once). The
// parameters' first flag (is_die) sends the unit in to leave the game, the
// second (is_order) makes an order of the stay. The building is chosen
// among the kingdom's resting places; a peasant takes its owner building,
// a unit sent in to leave the game its own castle.
//
//     task->SetDynamicParams(behaviour.GetSafetyDynamicParams());
//     if (task->TryApply(&params)) behaviour.StartTask(task);
#include "game/ai/ai_safety_params.h"
#include "game/ai/ai_static_params.h"
#include "game/ai/ai_success.h"
#include "game/ai/tasks/tasks_building_use_of.h"
#include "game/ai/tasks/tasks_go_safety_building_movement.h"

namespace Game::AI {

// The class's choice of buildings (tasks_shelter_task.cpp): with is_die the
// own castle, never out of fear; else a peasant's owner building, or the
// resting places the unit's personal card may pay in.
GAME_API void CollectShelters(Task& task, bool fear, const GoSafetyBuildingStaticParams* params,
                              CandidateList& candidates);
// 84 answered 1 and 0; 85, 86 and 88 into the movement.
GAME_API void ShelterNotified(xEntity::eNotify& notification, GoSafetyBuildingMovement& movement);

template <class C>
class ShelterTaskOf
    : public BuildingUseOf<C, GoSafetyBuildingMovement, GoSafetyBuildingStaticParams, GoSafetyBuildingSuccess> {
    using Base = BuildingUseOf<C, GoSafetyBuildingMovement, GoSafetyBuildingStaticParams, GoSafetyBuildingSuccess>;

public:
    static constexpr const char* kSource = "AI/Tasks/GoSafetyBuildingTask/GoSafetyBuildingTask";
    static constexpr const char* kMovementKey = "gosafetybuildingmovement";

    // The exit condition to the movement, the break condition to the use;
    // any other kind or null clears them.
    void SetDynamicParams(DynamicParams* params) override
    {
        const auto* own = dynamic_cast<const GoSafetyBuildingDynamicParams*>(params);
        this->movement_.SetExitCondition(own ? own->exitCondition : nullptr);
        UseBuildingDynamicParams lent(own ? own->breakCondition : nullptr, &this->movement_);
        this->use_.SetDynamicParams(&lent);
    }
    // The flags go to the movement.
    void Setup(StaticParams* params, Success* success) override
    {
        Base::Setup(params, success);
        if (const auto* own = dynamic_cast<const GoSafetyBuildingStaticParams*>(params)) {
            this->movement_.isDie = own->first;
            this->movement_.isOrder = own->second;
        }
        if constexpr (C::kFear)
            this->movement_.isFear = true;
    }
    void OnNotify(xEntity::eNotify& notification) override
    {
        ShelterNotified(notification, this->movement_);
        Base::OnNotify(notification);
    }
    // Rated or not, every candidate is tried.
    bool RequiresPositiveAllure() override { return false; }
    void CollectBuildings(CandidateList& candidates, StaticParams* params) override
    {
        CollectShelters(*this, C::kFear, dynamic_cast<const GoSafetyBuildingStaticParams*>(params), candidates);
    }

    ExitCondition* GetExitCondition() const { return this->movement_.GetExitCondition(); }
    BreakCondition* GetBreakCondition() const { return this->use_.Condition(); }
};

}  // namespace Game::AI
