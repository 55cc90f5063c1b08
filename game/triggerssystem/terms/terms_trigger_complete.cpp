/*
 * Tests whether a named trigger of the scene is on, and serves, stores and summarises that name
 * for the editor. The name chosen in HandleProperties is what Store quotes into the script, and
 * Holds looks it up afresh at each call.
 */
#include "game/triggerssystem/terms/terms_trigger_complete.h"

#include "game/utility/utility_browse.h"
#include "rix/param.h"
#include "rix/serve_param.h"
#include "scene/helper/helper_compiler.h"
#include "scene/helper/helper_triggers.h"

namespace Game::TriggerSystem {

SC_TriggerComplete::SC_TriggerComplete() : NameCheckedTerm(&info, kNoName) {}

void SC_TriggerComplete::HandleProperties()
{
    const xRix::eValueInfo choice = xRix::MakeSelectInfo(&Utility::GetTriggers, nullptr);
    xRix::Param("trigger", trigger, &choice);
}

void SC_TriggerComplete::Store(xHelper::eCompiler& compiler) const
{
    compiler << "{SC_TriggerComplete ";
    compiler.Quoted(trigger);
    compiler << "}";
}

void SC_TriggerComplete::Summary(string& text, const xRix::eValueInfo&) const { text = "T: " + trigger; }

bool SC_TriggerComplete::Holds(const string& trigger)
{
    const xHelper::eTriggers* triggers = xHelper::eTriggers::SE_Find();
    // Without a trigger list the index is -1, so the test below stops before the null pointer is
    // used.
    const int at = triggers ? triggers->Item_Find(trigger) : -1;
    return at >= 0 && triggers->Trigger(at)->On();
}

}  // namespace Game::TriggerSystem
