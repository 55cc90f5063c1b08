#pragma once
// The monster heroes ("behaviour.heromonsterbehaviour"): on the work motive
// they buff, fight or hunt, choosing targets through their own target
// manager; on the relaxation motive they sleep. An attacker with a path to
// it is fought at once; an attack report without one wakes the sleeper,
// which then decides anew.
//
//     {"behaviour.heromonsterbehaviour" {heromonstertargetmanager {allurefactors {cl_dist -1}}}}
//     monster->OnAttacked(1, nullptr);   // a sleeping monster wakes up
#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_hero_monster_target_manager.h"

namespace Game::AI {

class GAME_API HeroMonsterBehaviour : public Behaviour, public HeroMonsterTargetManager {
public:
    HeroMonsterBehaviour();

    // The behaviour's, then the target manager's.
    void RIX_Handle() override;
    const char* GetTypeName() const override { return "heromonsterbehaviour"; }
    eResource* NewObject(unsigned long) const override { return new HeroMonsterBehaviour; }
    TargetManager* GetTargetManager() const override;
    // The monster becomes its target manager's owner.
    void OnAttached() override;
    // "BuffEntityTask", else "AttackEntityTask", else "HuntingTask".
    void OnWorkMotive(const char* endedTaskId) override;
    // "SleepTask".
    void OnRelaxationMotive(const char* endedTaskId) override;
    // With an attacker and a path to it: a fight, true. Without an
    // attacker: a sleep is stopped; false.
    bool OnAttacked(int reason, xEntity::eEntity* attacker) override;
    // The target manager's part: nothing, its factors live in the
    // definition.
    void Store(xIo::xSdl::eWriter&) const override {}
    using Behaviour::Store;
    // "heromonstertargetmanager", then the base keys.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // The base part and the prototype's target factors.
    void MakeInstance(const eResource* prototype, unsigned long key) override;
};

}  // namespace Game::AI
