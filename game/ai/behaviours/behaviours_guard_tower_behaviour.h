#pragma once
// The guard towers ("behaviour.guardtowerbehaviour"): they shoot from where
// they stand at what their sensor sees, as far as their ranged reach, and
// wait otherwise. A tower under construction or destroyed never shoots.
//
//     tower->OnWorkMotive(nullptr);   // "StationaryAttackTask" when it can, else a 0.8 s wait
#include "game/ai/ai_behaviour.h"

namespace Game::AI {

class GAME_API GuardTowerBehaviour : public Behaviour {
public:
    // How long the tower waits between looks while it has nothing to shoot.
    static constexpr float kStandTime = 0.8f;

    GuardTowerBehaviour();

    const char* GetTypeName() const override { return "guardtowerbehaviour"; }
    eResource* NewObject(unsigned long) const override { return new GuardTowerBehaviour; }
    // The base's handling; then, on each quant, whether the tower can
    // attack: alive and built. When it cannot, its current task stops.
    void OnNotify(xEntity::eNotify& notify) override;
    // Shoot when it can and something is in sight; else wait.
    void OnWorkMotive(const char* endedTaskId) override;
    // The sensor sees as far as the tower shoots.
    void OnSpawn() override;

    bool CanAttack() const { return canAttack_; }

private:
    // The sensor's view radius from the ranged reach; nothing without a
    // sensor or an RPG module.
    void SetViewRadius();

    bool canAttack_ = false;
};

}  // namespace Game::AI
