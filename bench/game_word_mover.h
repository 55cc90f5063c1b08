#pragma once
// A mover for the AI benchmarks whose paths are only their words: planning
// and moving cost nothing, so that a quant measures the tasks' own work.
#include "game/ai/ai_mover.h"

class WordMover : public Game::AI::eIMover {
public:
    eResource* NewObject(unsigned long) const override { return new WordMover; }
    int CreatePathHandle() override { return 0; }
    bool IsPathHandle(int path) override { return path == 0; }
    void ReleasePath(int) override {}
    Game::AI::PathState& GetPathState(int path) override { return path == 0 ? state : none; }
    Game::AI::PathFlags& GetPathFlags(int) override { return flags; }
    void SetPathFlags(int, Game::AI::PathFlags value) override { flags = value; }
    void SetPathDestination(int, const Vec2&) override {}
    void SetAttackDistance(int, float) override {}
    void FindPath(int) override {}
    void Move(int) override {}
    void MoveStop(int) override {}

    Game::AI::PathState state = Game::AI::PathState_Working;
    Game::AI::PathState none = 0;
    Game::AI::PathFlags flags = 0;
};
