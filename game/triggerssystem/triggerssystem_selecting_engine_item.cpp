#include "game/triggerssystem/triggerssystem_selecting_engine_item.h"

#include "base/intrusive_registrator_head.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "rix/param.h"

INTRUSIVE_REGISTRY(GAME_API, eIntrusiveRegInfo<Game::TriggerSystem::SelectingEngineItem, const char*>,
                   Game::TriggerSystem::SelectingEngineItem);

namespace Game::TriggerSystem {

SelectingEngineItem::~SelectingEngineItem() = default;

void SelectingEngineItem::RIX_Handle()
{
    if (!xRix::SublevelBegin(Name()))
        return;
    xRix::ParamDummy(false);
    gatherers.RIX_Handle();
    xRix::SublevelEnd();
}

const char* SelectingEngineItem::Name() const
{
    const char* id = IR_Id();
    return id ? id : "";
}

IncludeItem::IncludeItem() { ConsoleLine("Creating include selection item"); }

ExcludeItem::ExcludeItem() { ConsoleLine("Creating exclude selection item"); }

}  // namespace Game::TriggerSystem
