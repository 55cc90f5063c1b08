// The mover base.
#include "game/ai/ai_mover.h"

#include "game/extenders/extenders_extender.h"
#include "game/stdlib/stdlib_report.h"

namespace Game::AI {

int eIMover::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

eIMover* eIMover::Get(const xEntity::eEntity* entity) { return Extender<eIMover>(entity); }

void eIMover::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    if (const auto* source = dynamic_cast<const eIMover*>(prototype))
        active_ = source->active_;
}

void eIMover::IdleAgainStopMoving() { ReportError(kStopWhere, "IMover::IdleAgainStopMoving call!"); }

}  // namespace Game::AI
