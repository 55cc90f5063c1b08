#pragma once
// The test seam of the game's task classes: answers that a task gives in
// place of its own work, so that a test can steer a behaviour through real
// task objects. A task without answers (the game's case) does its own work.
//
//     Game::AI::TaskAnswers answers;
//     answers.candidates = {enemy};          // what CollectCandidates offers
//     answers.accepted = {enemy};            // which of them MakeSuccess takes
//     answers.update = Game::AI::TaskStatus::Done;
//     task.SetAnswers(&answers);             // not owned; outlives the task's use
#include <optional>
#include <set>

#include "game/ai/ai_task.h"

namespace Game::AI {

struct TaskAnswers {
    // Appended by CollectCandidates.
    CandidateList candidates;
    // The candidates for which MakeSuccess makes the task's record.
    std::set<const xEntity::eEntity*> accepted;
    // Update's status, when set.
    std::optional<TaskStatus> update;
    // CanInterrupt's answer, when set.
    std::optional<bool> canInterrupt;
};

}  // namespace Game::AI
