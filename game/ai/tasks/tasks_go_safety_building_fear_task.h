#pragma once
// The retreat out of fear: the unit says so, shows the fear emotion, may
// drink a speed elixir on the way and never turns to fight.
#include "game/ai/tasks/tasks_shelter_task.h"

namespace Game::AI {

class GAME_API GoSafetyBuildingFearTask : public ShelterTaskOf<GoSafetyBuildingFearTask> {
public:
    static const char kId[];
    static const char kNameKey[];
    static const char kIcon[];
    static constexpr bool kFear = true;
    static constexpr const char* kSource = "AI/Tasks/GoSafetyBuildingTask/GoSafetyBuildingTask";
    static constexpr xDebug::eWhere kStoreWhere{kSource, 690};
    static constexpr xDebug::eWhere kNoDoorWhere{kSource, 764};

    // The remark "go_safety_building_fear", the emotion "fear", and with
    // the behaviour's "use_speed_elixir" the first speed elixir it may use.
    void OnStart() override;
    bool HandlesAttacker(xEntity::eEntity*) override { return true; }
};

class GAME_API GoSafetyBuildingFearTask_Registrator : public TaskRegistratorOf<GoSafetyBuildingFearTask> {};

}  // namespace Game::AI
