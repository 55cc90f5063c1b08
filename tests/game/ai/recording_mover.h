#pragma once
// A mover for the paths finder's tests: it hands out handle 7, records the
// calls it gets in order, and answers the exact-path question as told. For
// the tasks that walk it is a mover whose walks go on until a test says
// otherwise (state); those calls are not recorded.
#include <string>
#include <vector>

#include "game/ai/ai_mover.h"

class RecordingMover : public Game::AI::eIMover {
public:
    eResource* NewObject(unsigned long) const override { return new RecordingMover; }
    int CreatePathHandle() override
    {
        calls.push_back("CreatePathHandle");
        return 7;
    }
    void ReleasePath(int path) override { calls.push_back("ReleasePath " + std::to_string(path)); }
    Game::AI::PathFlags& GetPathFlags(int) override
    {
        calls.push_back("GetPathFlags");
        return flags;
    }
    void SetPathFlags(int, Game::AI::PathFlags value) override
    {
        calls.push_back("SetPathFlags " + std::to_string(value));
        flags = value;
    }
    void SetPathDestination(int, const Vec2& point) override
    {
        calls.push_back("SetPathDestination");
        destination = point;
    }
    void SetAttackDistance(int, float value) override
    {
        calls.push_back("SetAttackDistance");
        distance = value;
    }
    bool IsPathHandle(int path) override { return path == 7; }
    Game::AI::PathState& GetPathState(int) override { return state; }
    void FindPath(int) override {}
    void Move(int) override {}
    void MoveStop(int) override {}
    bool IsExactPathExist(int) override
    {
        calls.push_back("IsExactPathExist");
        return exists;
    }

    std::vector<std::string> calls;
    Game::AI::PathFlags flags = 4;
    Vec2 destination{0.0f, 0.0f};
    float distance = -1.0f;
    bool exists = true;
    Game::AI::PathState state = Game::AI::PathState_Working;
};
