#include "game/triggerssystem/triggerssystem_steps.h"

#include "base/console.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/utility/utility_text.h"
#include "scene/helper/helper_zones.h"

namespace Game::TriggerSystem {

Kingdom* FindKingdom(const string& name)
{
    const Kingdoms* kingdoms = Kingdoms::Get();
    return kingdoms ? kingdoms->FindByName(name) : nullptr;
}

KingdomDescriptor DescriptorOf(const string& name)
{
    return KingdomDescriptor(eTag(Utility::ToLower(name)));
}

const xHelper::eZone* FindZone(const string& name)
{
    const xHelper::eMissionZones* zones = name.empty() ? nullptr : xHelper::eMissionZones::SE_Find();
    return zones ? zones->Find(xHelper::eRemapableId(name)) : nullptr;
}

void ConsoleLine(const string& text)
{
    xConsole::eWriter(3) << text << xConsole::endl;
}

}  // namespace Game::TriggerSystem
