#pragma once
// A behaviour's target manager: how alluring a candidate target is for a
// kind of task. The concrete managers (tax collectors, peasants, heroes)
// weigh their own terms; the task base ranks candidates by it.
//
//     const float allure = manager->GetAllure(task.GetId(), candidate);
#include "game/game_api.h"
#include "game/utility/utility_sdl_serialized.h"

namespace xEntity {
class eEntity;
}

namespace Game::AI {

class GAME_API TargetManager : public Utility::ISDLSerialized {
public:
    TargetManager() = default;
    // A copy does not take the owner.
    TargetManager(const TargetManager&) : owner(nullptr) {}
    TargetManager& operator=(const TargetManager&) { return *this; }
    ~TargetManager() override;

    // The allure of the target for the task type (a task id, compared by
    // pointer).
    virtual float GetAllure(const char* taskType, xEntity::eEntity* target) = 0;
    // Serves the factors to the editor's reflection requests.
    virtual void RIX_Handle() = 0;

    // The entity whose behaviour holds the manager; not owned.
    xEntity::eEntity* owner = nullptr;
};

}  // namespace Game::AI
