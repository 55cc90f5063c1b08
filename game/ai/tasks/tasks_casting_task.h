#pragma once
// A hero's going to a party gathering: it registers the hero as a
// candidate of its kingdom's gathering building when it starts and walks
// there, works until the gathering is over (notification 89), then it is
// done; stopped or aborted before, it takes the hero off the candidates.
// The building is stored.
#include "game/ai/tasks/tasks_walking_task_of.h"
#include "loombase/soft_link.h"

namespace Game::AI {

class GAME_API CastingTask : public WalkingTaskOf<CastingTask> {
public:
    static const char kId[];
    static const char kNameKey[];
    static const char kIcon[];
    // How near the building the walk ends.
    static constexpr float kReach = 1.5f;

    // 89 while working: done.
    void OnNotify(xEntity::eNotify& notification) override;
    // Working, a candidate of the kingdom's gathering, and on the way there.
    void OnStart() override;
    void OnStop() override;
    void OnAbort() override;

    // The building whose candidate the hero is, or null.
    xEntity::eEntity* Gathering() const { return building_.Get(); }

protected:
    // There, or no way there: the hero waits where it is.
    void OnWalkEnd(TaskStatus walked) override;
    // "building".
    bool LoadOwnKey(xIo::xSdl::eReaderIterator& item) override;
    void StoreOwnKeys(xIo::xSdl::eWriter& writer) const override;

private:
    void Leave();

    eSoftLink<xEntity::eEntity> building_;
};

class GAME_API CastingTask_Registrator : public TaskRegistratorOf<CastingTask> {};

}  // namespace Game::AI
