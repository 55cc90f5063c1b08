#pragma once
// Keeps near an entity and fights those who attack it.
#include "game/ai/ai_success.h"
#include "game/ai/ai_task_params.h"
#include "game/ai/tasks/tasks_task_of.h"

namespace Game::AI {

class GAME_API ProtectEntityTask : public TaskOf<ProtectEntityTask, ProtectEntityStaticParams, ProtectEntitySuccess> {
public:
    static const char kId[];
    static const char kNameKey[];
};

class GAME_API ProtectEntityTask_Registrator : public TaskRegistratorOf<ProtectEntityTask> {};

}  // namespace Game::AI
