#pragma once
// A unit's behaviour ("behaviour"): the AI extender that runs the unit's
// tasks. What the game reads of it so far: the name of its current task,
// null while it has none.
//
//     if (const Game::AI::Behaviour* ai = Game::Extender<Game::AI::Behaviour>(unit))
//         if (const char* task = ai->CurrentTaskName()) ...
#include "base/string.h"
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"

namespace Game::AI {

class GAME_API Behaviour : public xEntity::eExtender {
public:
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "behaviour"; }
    // Stored in the second pass.
    uint32_t Options() const override { return 16; }
    eResource* NewObject(unsigned long) const override { return new Behaviour; }

    // The current task's name; null without a current task.
    const char* CurrentTaskName() const { return hasTask_ ? taskName_.c_str() : nullptr; }
    // The task the behaviour runs now is named so (the task manager's
    // part); ClearCurrentTask when it ends.
    void SetCurrentTask(const string& name)
    {
        taskName_ = name;
        hasTask_ = true;
    }
    void ClearCurrentTask() { hasTask_ = false; }

private:
    string taskName_;
    bool hasTask_ = false;
};

}  // namespace Game::AI
