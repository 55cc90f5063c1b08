// The missions' interface registrations and console values.
#include "game/questmanagement/questmanagement_registry.h"

#include "base/set.h"
#include "game/questmanagement/questmanagement_settings.h"

namespace Game {

bool QuestSettings::renderDisableFoneMainMenu = false;

void RegisterQuestManagement()
{
    static const xSet::eSet<bool> settings[] = {
        {"vhRenderDisableFoneMainMenu", xSet::eOver(), QuestSettings::renderDisableFoneMainMenu},
    };
    (void)settings;
}

}  // namespace Game
