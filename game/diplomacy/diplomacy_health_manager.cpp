// The health manager, its walk of the observers and its console command.
#include "game/diplomacy/diplomacy_health_manager.h"

#include "base/console.h"
#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_kingdom_units.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "loombase/console_script.h"
#include "rix/value_pack.h"
#include "scene/entity/entity.h"
#include "script/atom.h"
#include "script/base.h"
#include "script/conversion.h"

namespace Game {
namespace {

// Turns one console value into a lock on all listed buildings and units, and keeps later arrivals
// in step through the spawn event. That event is handled only between a lock and its unlock, so
// the subscription itself is the record of the locked state.
constexpr xConsole::eMode kInfo = 1;

void SetGlobal(xEntity::eEntity* entity, bool on)
{
    if (Health* health = entity ? Extender<Health>(entity) : nullptr)
        health->GlobalLock(on);
}

// "vhGlobalHealthLock" (0 or 1).
class GlobalHealthLockAtom : public xScript::eStandaloneAtom {
public:
    // Without an argument the value stays 0, which unlocks; anything but 0 locks. The result is 0
    // in both cases, packed only when the caller wants one.
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        int on = 0;
        if (begin != end)
            xScript::xConversion::Get(&on, *begin);
        // Made by the first lock; outside a scene there is nothing to lock.
        if (HealthManager* manager = HealthManager::Get())
            on != 0 ? manager->GlobalLock() : manager->GlobalUnlock();
        if (result)
            xRix::Pack(int32_t(0), result);
        return nullptr;
    }
};

}  // namespace

xScript::eAtom* HealthManager::MakeLockCommand() { return new GlobalHealthLockAtom; }

// Walks the lists as they stand now, so entities that spawn later need the event handler.
void HealthManager::LockListed(bool on)
{
    if (BuildingObserver* buildings = BuildingObserver::SE_Find())
        for (xEntity::eEntity* building : buildings->Buildings())
            SetGlobal(building, on);
    ForEachKingdomUnit([on](xEntity::eEntity* unit) { SetGlobal(unit, on); });
}

void HealthManager::GlobalLock()
{
    xConsole::eWriter(kInfo) << "Global Health lock " << xConsole::endl;
    LockListed(true);
    SetHandler(xEntity::EVENT_SPAWNED);
}

void HealthManager::GlobalUnlock()
{
    xConsole::eWriter(kInfo) << "Global Health unlock " << xConsole::endl;
    LockListed(false);
    // Without this, entities spawned after the unlock would still be locked by HandleEvent.
    SetHandler(xEntity::EVENT_SPAWNED, false);
}

void HealthManager::HandleEvent(eEvent& event)
{
    if (uint32_t(event) != xEntity::EVENT_SPAWNED)
        return;
    const auto* data = dynamic_cast<const xEntity::eEntityEventData*>(event.Data());
    // Can pass true outright, since the event is subscribed to only while the lock is on.
    // SetGlobal copes with a null entity or one without health.
    if (data)
        SetGlobal(data->entity, true);
}

}  // namespace Game
