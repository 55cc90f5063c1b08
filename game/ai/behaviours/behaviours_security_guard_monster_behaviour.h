#pragma once
// The monsters that guard their lair ("behaviour.securityguardmonsterbehaviour"):
// they patrol around it and nothing else; rest and attacks are left to the
// base.
//
//     monster->OnWorkMotive(nullptr);   // "PatrolTask"
#include "game/ai/ai_behaviour.h"

namespace Game::AI {

class GAME_API SecurityGuardMonsterBehaviour : public Behaviour {
public:
    SecurityGuardMonsterBehaviour();

    const char* GetTypeName() const override { return "securityguardmonsterbehaviour"; }
    eResource* NewObject(unsigned long) const override { return new SecurityGuardMonsterBehaviour; }
    // "PatrolTask", started as it is.
    void OnWorkMotive(const char* endedTaskId) override;
};

}  // namespace Game::AI
