#pragma once
// A hero's going to a party gathering: it registers the hero as a
// candidate of its kingdom's gathering building when it starts, works until
// the gathering is over (notification 89), then it is done; stopped or
// aborted before, it takes the hero off the candidates.
#include "game/ai/tasks/tasks_task_of.h"
#include "loombase/soft_link.h"

namespace Game::AI {

class GAME_API CastingTask : public TaskOf<CastingTask> {
public:
    static const char kId[];
    static const char kNameKey[];

    // 89 while working: done.
    void OnNotify(xEntity::eNotify& notification) override;
    // Working, and a candidate of the kingdom's gathering.
    void OnStart() override;
    void OnStop() override;
    void OnAbort() override;

    // The building whose candidate the hero is, or null.
    xEntity::eEntity* Gathering() const { return building_.Get(); }

private:
    void Leave();

    eSoftLink<xEntity::eEntity> building_;
};

class GAME_API CastingTask_Registrator : public TaskRegistratorOf<CastingTask> {};

}  // namespace Game::AI
