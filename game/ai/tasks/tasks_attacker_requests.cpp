// Serving an attacker's close-in and turn requests with a task's sub-tasks.
#include "game/ai/tasks/internal/tasks_attacker_requests.h"

#include "game/ai/ai_attacker.h"
#include "game/extenders/extenders_extender.h"

namespace Game::AI {

void StartPursuit(Task& task, PursueTask& pursuit, Attacker& attacker, PursueStaticParams& params)
{
    task.ResetCurrentTask();
    pursuit.Setup(&params, nullptr);
    task.SetCurrentTask(&pursuit);
    attacker.lockState |= Attacker::kTaskLock;
}

void StartTurn(Task& task, RotateTask& turn, Attacker& attacker)
{
    const Vec3 at = attacker.GetAttackPoint(false);
    task.ResetCurrentTask();
    RotateStaticParams params;
    params.target = Vec2(at.x, at.y);
    turn.Setup(&params, nullptr);
    task.SetCurrentTask(&turn);
    attacker.lockState |= Attacker::kTaskLock;
}

void EndRequest(Task& task, Attacker* attacker, bool& serveNext)
{
    if (attacker)
        attacker->lockState &= ~Attacker::kTaskLock;
    serveNext = true;
    task.ResetCurrentTask();
}

void ArmAttacker(const xEntity::eEntity* unit, xEntity::eEntity* target, int32_t alignment)
{
    if (!target)
        return;
    if (Attacker* attacker = CheckedExtender<Attacker>(unit)) {
        attacker->SetTarget(target, alignment);
        attacker->Start();
    }
}

void StopAttacker(const xEntity::eEntity* unit)
{
    Attacker* attacker = Attacker::Get(unit);
    if (attacker && attacker->Attacking())
        attacker->Stop();
}

}  // namespace Game::AI
