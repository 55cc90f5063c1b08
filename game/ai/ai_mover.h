#pragma once
// A unit's mover: the extender that carries the unit along its routes. What
// the rest of the game needs of it so far: an active flag (on by default)
// and the call that stops the current movement.
//
//     if (Game::AI::eIMover* mover = Game::AI::eIMover::Get(unit)) {
//         mover->Active(false);
//         mover->IdleAgainStopMoving();
//     }
#include "base/debug.h"
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"

namespace Game::AI {

class GAME_API eIMover : public xEntity::eExtender {
public:
    static constexpr xDebug::eWhere kStopWhere{"AI/Movers/IMover", 0};

    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "imover"; }
    eResource* NewObject(unsigned long) const override { return new eIMover; }
    void MakeInstance(const eResource* prototype, unsigned long key) override;

    // The entity's mover, or null.
    static eIMover* Get(const xEntity::eEntity* entity);

    bool Active() const { return active_; }
    void Active(bool on) { active_ = on; }
    // Stops the current movement; the base has none and reports the call.
    virtual void IdleAgainStopMoving();

private:
    bool active_ = true;
};

}  // namespace Game::AI
