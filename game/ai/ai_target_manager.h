#pragma once
// A behaviour's target manager: how alluring a candidate target is for a
// kind of task. The concrete managers (tax collectors, peasants, heroes,
// monster heroes) weigh their own terms with factors from the behaviour's
// definition; the task base ranks candidates by it. Nothing of a manager
// is saved: Store writes nothing.
//
//     const float allure = manager->GetAllure(task.GetId(), candidate);
#include <cstdint>

#include "game/game_api.h"
#include "game/utility/utility_sdl_serialized.h"

namespace xEntity {
class eEntity;
}

namespace Game::AI {

class GAME_API TargetManager : public Utility::ISDLSerialized {
public:
    // "vhTargetManager_maxHeroLevel": the level above which a hero's
    // rewards shrink no further.
    static int32_t maxHeroLevel;
    // "vhStatueAllure": the flags' weight for a kingdom with its statue.
    static float statueAllure;
    // "vhHeroTargetManager_CastingTask_TotalAllure".
    static float castingTaskTotalAllure;

    TargetManager() = default;
    // A copy does not take the owner.
    TargetManager(const TargetManager&) : owner(nullptr) {}
    TargetManager& operator=(const TargetManager&) { return *this; }
    ~TargetManager() override;

    // The allure of the target for the task type (a task id, compared by
    // pointer); an unknown type is reported and gives 0.
    virtual float GetAllure(const char* taskType, xEntity::eEntity* target) = 0;
    // Serves the factors to the editor's reflection requests.
    virtual void RIX_Handle() = 0;
    // Factors live in definitions and settings, never in saves.
    void Store(xIo::xSdl::eWriter&) const override {}

    // The entity whose behaviour holds the manager; not owned.
    xEntity::eEntity* owner = nullptr;
};

}  // namespace Game::AI
