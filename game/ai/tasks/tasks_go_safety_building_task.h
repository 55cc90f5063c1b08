#pragma once
// The ordinary retreat into a safe building of the unit's kingdom: an
// order, a trigger's, a spawner's or a behaviour's. An ordered retreat, and
// a unit below "vhGoSafetyBuilding_OnDamage_Health" per cent of its health,
// passes enemies by; a healthier one turns to fight.
#include "game/ai/tasks/tasks_shelter_task.h"

namespace Game::AI {

class GAME_API GoSafetyBuildingTask : public ShelterTaskOf<GoSafetyBuildingTask> {
public:
    static const char kId[];
    static const char kNameKey[];
    static const char kIcon[];
    static constexpr bool kFear = false;
    static constexpr const char* kSource = "AI/Tasks/GoSafetyBuildingTask/GoSafetyBuildingTask";
    static constexpr xDebug::eWhere kStoreWhere{kSource, 309};
    static constexpr xDebug::eWhere kNoDoorWhere{kSource, 408};

    // is_order is the parameters' second flag too.
    void Setup(StaticParams* params, Success* success) override;
    // The remark "go_safety_building_lazy".
    void OnStart() override;
    // Not ordered any more.
    void OnStop() override;
    bool HandlesAttacker(xEntity::eEntity* enemy) override;
    bool IsOrder() const { return isOrder_; }

protected:
    // "is_order".
    bool LoadOwnKey(xIo::xSdl::eReaderIterator& item) override;
    void StoreOwnKeys(xIo::xSdl::eWriter& writer) const override;

private:
    bool isOrder_ = false;
};

class GAME_API GoSafetyBuildingTask_Registrator : public TaskRegistratorOf<GoSafetyBuildingTask> {};

}  // namespace Game::AI
