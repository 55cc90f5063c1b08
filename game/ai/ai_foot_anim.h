#pragma once
// The animation sync a foot path handle drives: Start asks the unit's
// animation state machine to walk, Stop to stand; Ready says the walk
// animation is under way, so the handle may move the unit.
//
//     if (!anim.Ready()) { anim.Start(); return; }   // wait a quant
#include "game/game_api.h"

namespace Game::AI {

class GAME_API IFootAnim {
public:
    virtual ~IFootAnim();
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual bool Ready() const = 0;
};

// The movement block of a foot mover that every step of a handle reads.
struct FootMovement {
    float angleSpeed = 45.0f;      // degrees per second
    float smallRadius = 0.326641f;  // a quarter of the turn radius
    float radius = 1.306563f;       // the turn radius
    float speed = 1.0f;            // the current speed
};

}  // namespace Game::AI
