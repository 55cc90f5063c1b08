#pragma once
// A mover for the steering and speed tests: it walks or stands as the test
// says, and counts the speed changes it is told of.
#include "game/ai/ai_mover.h"

class SteerMover : public Game::AI::eIMover {
public:
    eResource* NewObject(unsigned long) const override { return new SteerMover; }
    bool IsMoving() override { return moving; }
    void OnSpeedChanged() override { ++speedChanges; }

    bool moving = false;
    int speedChanges = 0;
};
