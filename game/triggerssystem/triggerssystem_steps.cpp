#include "game/triggerssystem/triggerssystem_steps.h"

#include "base/console.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/utility/utility_text.h"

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

void ConsoleLine(const string& text)
{
    xConsole::eWriter(3) << text << xConsole::endl;
}

}  // namespace Game::TriggerSystem
