// Actions and their parameter lists.
#include "game/guikit/guikit_action.h"

#include "game/guikit/guikit_gui_log.h"

namespace GUI {

// Keeps an action's parameters as a short list searched by exact name; both setters end in
// SetValue, which overwrites a match instead of appending, so setting one name twice leaves a
// single record with the later value.
Action::~Action() = default;

string ActionParameters::GetValue(const string& name, bool required) const
{
    for (const ActionParameter& record : records_)
        if (record.name == name)
            return record.value.stringValue;
    if (required)
        GUI_LOG_AS(StdLib::LogManager::StdLog(), "ParameterNotExist", "ActionParameters::ParameterNotExist: " << name);
    return string();
}

void ActionParameters::SetParameter(const string& name, const string& value)
{
    SetValue(name, PropertyValue::String(value));
}

void ActionParameters::SetValue(const string& name, const PropertyValue& value)
{
    for (ActionParameter& record : records_)
        if (record.name == name) {
            record.value = value;
            return;
        }
    records_.push_back(ActionParameter{name, value});
}

}  // namespace GUI
