#pragma once
// A mover for the steering tests: it walks or stands as the test says.
#include "game/ai/ai_mover.h"

class SteerMover : public Game::AI::eIMover {
public:
    eResource* NewObject(unsigned long) const override { return new SteerMover; }
    bool IsMoving() override { return moving; }

    bool moving = false;
};
