#pragma once
// The base of the commands that switch a mission item on or off by its name
// ("Update trigger", "Update quest"): the name chosen from a list, "enabled"
// "on" (0) or "off" (1), chosen, stored and loaded by name. It compiles to
// {<keyword>  "<name>" <enabled>} and sums itself up as
// "<label><name> E: <on or off>".
//
//     class SC_UpdateTrigger : public SwitchByName { ... SwitchByName("trigger", &Utility::GetTriggers, ...) };
//     {Update_trigger  "north gate" 1}   // "T: north gate E: off"
#include <cstdint>

#include "base/named_enum.h"
#include "game/game_api.h"
#include "game/triggerssystem/triggerssystem_command.h"
#include "rix/value_info.h"

namespace Game::TriggerSystem {

class GAME_API SwitchByName : public Command {
public:
    // "on" 0, "off" 1.
    static const xEnumWithNames::eItem kEnabled[];

    struct Form {
        const char* property;           // the name's property
        xRix::eChoiceCallback browse;   // its choice list
        const char* keyword;
        const char* label;              // the summary's start
        const char* command;            // the display name, for an unknown "enabled"
    };

    // Hears the check event.
    explicit SwitchByName(const Form& form);

    // The name, then "enabled".
    void HandleProperties() override;
    void StoreCall(xHelper::eCompiler& compiler) const override;
    void Summary(string& text, const xRix::eValueInfo& info) const override;

    string name;
    int32_t enabled = 0;

private:
    Form form_;
};

}  // namespace Game::TriggerSystem
