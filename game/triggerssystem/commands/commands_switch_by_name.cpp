// The commands that switch a mission item by its name: their parameters,
// text and summary.
#include "game/triggerssystem/commands/commands_switch_by_name.h"

#include "game/triggerssystem/triggerssystem_named_choice.h"
#include "rix/serve_param.h"
#include "scene/helper/helper_compiler.h"

namespace Game::TriggerSystem {

// The numbers run against the usual sense of a flag: 0 switches on and is the default, 1 switches
// off.
const xEnumWithNames::eItem SwitchByName::kEnabled[] = {{"on", 0}, {"off", 1}, {nullptr, 0}};

// The form is copied, but its texts are held as pointers, so they must outlive the command; string
// literals do.
SwitchByName::SwitchByName(const Form& form) : form_(form) { SetHandler(kCheck, true); }

void SwitchByName::HandleProperties()
{
    const xRix::eValueInfo info = xRix::MakeSelectInfo(form_.browse, nullptr);
    xRix::Param(form_.property, name, &info);
    ServeNamedChoice("enabled", enabled, kEnabled, form_.command, -1, UnknownName::eNone);
}

void SwitchByName::StoreCall(xHelper::eCompiler& compiler) const
{
    compiler << "{" << form_.keyword << " ";
    compiler.Quoted(name);
    // The call carries the number, not "on" or "off".
    compiler << " " << std::to_string(enabled) << "}";
}

void SwitchByName::Summary(string& text, const xRix::eValueInfo&) const
{
    // A value with no row gives null, and the summary then ends after "E: ".
    const xEnumWithNames::eItem* row = ChoiceRow(kEnabled, enabled);
    text = form_.label + name + " E: " + (row ? row->name : "");
}

}  // namespace Game::TriggerSystem
