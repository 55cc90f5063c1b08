// "Update trigger": what its keyword does.
#include "game/triggerssystem/commands/commands_update_trigger.h"

#include "game/utility/utility_browse.h"
#include "scene/helper/helper_trigger.h"
#include "scene/helper/helper_triggers.h"
#include "scene/scene/scene_current.h"

namespace Game::TriggerSystem {
namespace {

// The mission's trigger of the name, or null (also outside a scene).
xHelper::eTrigger* FindTrigger(const string& name)
{
    xHelper::eTriggers* triggers = xScene::CurrentExtenders() ? xHelper::eTriggers::Get() : nullptr;
    // -1 stands for a missing collection as well as for an unknown name, so the next line never
    // reaches Trigger through a null pointer.
    const int index = triggers ? triggers->Item_Find(name) : -1;
    return index < 0 ? nullptr : triggers->Trigger(index);
}

}  // namespace

// "Update_trigger" is the keyword written to the script and "T: " opens the summary, as in "T:
// Ambush".
SC_UpdateTrigger::SC_UpdateTrigger()
    : SwitchByName({"trigger", &Utility::GetTriggers, "Update_trigger", "T: ", "Update trigger"})
{
}

const char* SC_UpdateTrigger::IR_Id() const { return info.key; }

// Only warns. The trigger found here is not kept; Update searches for the name again each time it
// runs.
void SC_UpdateTrigger::Check()
{
    if (!FindTrigger(name))
        xDebug::Warning(0, kCheckWhere, "Can't validate Update trigger comand. Trigger <" + name + "> not found!");
}

void SC_UpdateTrigger::Update(const string& name, const int& enabled)
{
    xHelper::eTrigger* trigger = FindTrigger(name);
    if (!trigger) {
        xDebug::Warning(0, kRunWhere, "Can't execute Update trigger comand. Trigger <" + name + "> not found!");
        return;
    }
    // The collection can be used untested, since the trigger was just found in it. The flag is the
    // inverse of the number: 0 passes true, anything else false.
    xHelper::eTriggers::Get()->Item_Turn(trigger, enabled == 0);
    trigger->On(false);
}

}  // namespace Game::TriggerSystem
