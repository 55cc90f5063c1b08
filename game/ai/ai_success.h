#pragma once
// A success record: the target a task chose for itself, or the one an
// order names, with its score. Concrete tasks derive their own records
// (the target and the path to it); a task's Setup takes one.
//
//     Game::AI::Success* best = manager.ChooseBestTask(choices, index);   // the caller owns it
//     if (best && best->score > 50.0f) ...
#include "base/string.h"
#include "game/game_api.h"

namespace Game::AI {

class GAME_API Success {
public:
    Success() = default;
    Success(float score, string taskName) : score(score), taskName(std::move(taskName)) {}
    virtual ~Success();

    float score = 0.0f;
    string taskName;
};

}  // namespace Game::AI
