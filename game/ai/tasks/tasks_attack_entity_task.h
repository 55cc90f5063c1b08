#pragma once
// Attacks one entity, the one its record names. The entity is stored, so
// that a reload attacks the same one.
//
//     task->Setup(&params, &record);     // {base ...}{target 1a}
#include "game/ai/ai_success.h"
#include "game/ai/ai_task_params.h"
#include "game/ai/tasks/tasks_task_of.h"

namespace Game::AI {

class GAME_API AttackEntityTask : public TaskOf<AttackEntityTask, AttackEntityStaticParams, AttackEntitySuccess> {
public:
    static const char kId[];
    static const char kNameKey[];
    static const char kIcon[];

protected:
    // "target".
    bool LoadKey(xIo::xSdl::eReaderIterator& item) override;
    void StoreKeys(xIo::xSdl::eWriter& writer) const override;
};

class GAME_API AttackEntityTask_Registrator : public TaskRegistratorOf<AttackEntityTask> {};

}  // namespace Game::AI
