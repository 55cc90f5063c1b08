#pragma once
// "Update trigger": turns another trigger of the mission on or off by its
// name while the mission runs. "off" marks the trigger turned off and
// leaves its running state as it is; "on" takes the mark away and switches
// the trigger off, so that it may fire again.
//
//     {Update_trigger  "Ambush" 1}   // "T: Ambush E: off"
#include "base/debug.h"
#include "game/game_api.h"
#include "game/triggerssystem/commands/commands_switch_by_name.h"

namespace Game::TriggerSystem {

class GAME_API SC_UpdateTrigger : public SwitchByName {
public:
    using EditorHelper = CommandEditorHelper;
    static const eInfo info;
    static constexpr xDebug::eWhere kRunWhere{"TriggersSystem/Commands/System/UpdateTrigger", 47};
    static constexpr xDebug::eWhere kCheckWhere{"TriggersSystem/Commands/System/UpdateTrigger", 110};

    // "trigger", one of the mission's triggers; "enabled".
    SC_UpdateTrigger();

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override;
    // The "Can't validate" warning for a name of no trigger.
    void Check() override;

    // The keyword's action; the name is compared exactly.
    static void Update(const string& trigger, const int& enabled);
};

}  // namespace Game::TriggerSystem
