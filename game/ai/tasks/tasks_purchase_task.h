#pragma once
// A hero's shopping in a building that sells: the walk to the chosen
// building; the task is done when the hero gets there. The building is
// stored, so that a reload goes on to the same one.
//
//     if (purchase->TryApply(nullptr)) behaviour.StartTask(purchase);   // {base ...}{walk_task {...}}{building 1c}
#include "game/ai/ai_success.h"
#include "game/ai/tasks/tasks_walking_task_of.h"

namespace Game::AI {

// The building chosen to shop in.
class GAME_API PurchaseSuccess : public Success {
public:
    PurchaseSuccess() = default;
    PurchaseSuccess(float score, string taskName, xEntity::eEntity* building)
        : Success(score, std::move(taskName)), building(building)
    {
    }
    ~PurchaseSuccess() override;

    eSoftLink<xEntity::eEntity> building;
};

class GAME_API PurchaseTask : public WalkingTaskOf<PurchaseTask, NoStaticParams, PurchaseSuccess> {
public:
    static const char kId[];
    static const char kNameKey[];
    static const char kIcon[];
    // How near the building the walk ends.
    static constexpr float kReach = 1.5f;

    // The walk to the building; without one the task fails.
    void OnStart() override;
    // The chosen building, or null.
    xEntity::eEntity* Building() const { return success_ ? success_->building.Get() : nullptr; }

protected:
    // "building".
    bool LoadOwnKey(xIo::xSdl::eReaderIterator& item) override;
    void StoreOwnKeys(xIo::xSdl::eWriter& writer) const override;
};

class GAME_API PurchaseTask_Registrator : public TaskRegistratorOf<PurchaseTask> {};

}  // namespace Game::AI
