#pragma once
// What a unit on its way to shelter, or sheltering, asks to decide to stop
// going or to come out: the behaviour hands a GoSafetyBuildingDynamicParams
// to the safety-building tasks through SetDynamicParams. Both conditions
// belong to the behaviour; either may be null.
//
//     struct Rested : Game::AI::ExitCondition {
//         bool Check(xEntity::eEntity* unit) override { return Rested(unit); }
//     };
//     params.exitCondition = &rested;
//     task->SetDynamicParams(&params);
#include "game/ai/ai_static_params.h"
#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace Game::AI {

// Asked with the unit while it shelters: true to come out.
class GAME_API ExitCondition {
public:
    virtual ~ExitCondition();
    virtual bool Check(xEntity::eEntity* unit) = 0;
};

// Asked with the unit while it is on its way: true to stop going.
class GAME_API BreakCondition {
public:
    virtual ~BreakCondition();
    virtual bool Check(xEntity::eEntity* unit) = 0;
};

class GAME_API GoSafetyBuildingDynamicParams : public DynamicParams {
public:
    GoSafetyBuildingDynamicParams() = default;
    GoSafetyBuildingDynamicParams(ExitCondition* exitCondition, BreakCondition* breakCondition)
        : exitCondition(exitCondition), breakCondition(breakCondition)
    {
    }

    // Neither owned.
    ExitCondition* exitCondition = nullptr;
    BreakCondition* breakCondition = nullptr;
};

}  // namespace Game::AI
