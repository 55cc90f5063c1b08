#pragma once
// Attacks one entity, the one its record names.
#include "game/ai/ai_success.h"
#include "game/ai/ai_task_params.h"
#include "game/ai/tasks/tasks_task_of.h"

namespace Game::AI {

class GAME_API AttackEntityTask : public TaskOf<AttackEntityTask, AttackEntityStaticParams, AttackEntitySuccess> {
public:
    static const char kId[];
    static const char kNameKey[];
};

class GAME_API AttackEntityTask_Registrator : public TaskRegistratorOf<AttackEntityTask> {};

}  // namespace Game::AI
