// Named entities and zones for mission triggers.
#include "game/world/world_trigger_utils.h"

#include "base/console.h"
#include "game/diplomacy/diplomacy_name_manager.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_name.h"
#include "scene/entity/entity.h"
#include "scene/helper/helper_zones.h"

namespace Game::TriggerSystem {

void Utils::EntityNameModifier_NameExtender::GetName(string& out, const Utility::SelectedEntity& entity) const
{
    const xEntity::eEntity* owner = entity.Get();
    const NameExtender* name = owner ? Extender<NameExtender>(owner) : nullptr;
    // Assigned in every case, so text left in the caller's string from an earlier call is cleared
    // when there is no name.
    out = name ? name->ScriptName() : string();
}

void Utils::EntityNameModifier_NameExtender::Find(Utility::SelectedEntity& out, const string& name) const
{
    const NameManager* names = NameManager::SE_Find();
    // Without a name manager the selection is set to null, which replaces whatever it held before.
    out = names ? names->FindEntity(name, false) : nullptr;
}

// Works with any modifier, as the lookup itself is left to its Find. Since 0 means no entity,
// callers must test for it before using the id.
uint16_t FindEntityIdByName(const Utility::EntityNameModifier& modifier, const string& name)
{
    Utility::SelectedEntity found;
    modifier.Find(found, name);
    const xEntity::eEntity* entity = found.Get();
    return entity ? uint16_t(entity->Id()) : uint16_t(0);
}

void WarnIfNoZone(const string& zoneName, const string& triggerName, const string& message)
{
    const xHelper::eMissionZones* zones = xHelper::eMissionZones::SE_Find();
    // A mission with no zones object at all is treated like a missing zone and warns too.
    if (zones && zones->Find(xHelper::eRemapableId(zoneName)))
        return;
    constexpr xConsole::eMode kError = 3;
    // A given message replaces the whole line, with neither trigger nor zone added. For zone
    // "gate", trigger "arrival" and no message the line is "<arrival> trigger warning: can't find
    // zone <gate>".
    if (!message.empty())
        xConsole::eWriter(kError) << message << xConsole::endl;
    else
        xConsole::eWriter(kError) << "<" << triggerName << "> trigger warning: can't find zone <" << zoneName << ">"
                                  << xConsole::endl;
}

}  // namespace Game::TriggerSystem
