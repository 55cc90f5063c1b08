// A logic window's operations on its children by name.
#include "game/guikit/controls/guikit_button.h"
#include "game/guikit/controls/guikit_message_sending.h"
#include "game/guikit/guikit_application.h"
#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_logic_window.h"
#include "game/guikit/guikit_message_types.h"
#include "game/guikit/guikit_property_id_table.h"
#include "game/stdlib/stdlib_debug.h"

namespace GUI {

// Turns operations on a named child into messages for writing and direct look-ups for reading. The
// property setters funnel through ChangeChild, which sends one message for each property, while
// the checked state travels in a button message of its own. Reads find the component in the
// window's tree, and the GetProperty specialisations each pick one slot of the value that
// ChildValue returns.
void LogicWindow::BeginChangeProperties() { BeginChangePropertiesForWindow(GetName()); }

// The qualifier is needed: the bare name would find this method again and recurse without end.
void LogicWindow::EndChangeProperties() { GUI::EndChangeProperties(); }

// Opens and sends a whole message for a single property. As one message may be open at a time, the
// setters built on this don't belong between BeginChangeProperties and EndChangeProperties.
void LogicWindow::ChangeChild(const string& childName, const char* property, const PropertyValue& value)
{
    BeginChangePropertiesForWindow(GetName());
    ChangeProperty(childName, property, value);
    GUI::EndChangeProperties();
}

void LogicWindow::SetChildVisible(const string& childName, bool visible)
{
    ChangeChild(childName, "visible", PropertyValue::Bool(visible));
}

void LogicWindow::SetChildActive(const string& childName, bool active)
{
    ChangeChild(childName, "active", PropertyValue::Bool(active));
}

void LogicWindow::SetChildText(const string& childName, const string& text)
{
    ChangeChild(childName, "text", PropertyValue::String(text));
}

void LogicWindow::SetChildChecked(const string& childName, bool checked)
{
    Application& application = GetApplication();
    application.BeginMessage(GetName(), childName, MT_BUTTON_SET_CHECKED);
    application.AddParameter("checked", checked);
    application.EndMessage();
}

bool LogicWindow::IsChildChecked(const string& childName) const
{
    const auto* button = dynamic_cast<const Button*>(GetApplication().FindComponent(GetName(), childName));
    // A missing child and a child of another class both arrive here as null and answer false.
    return button && button->IsChecked();
}

string LogicWindow::GetChildText(const string& childName) const
{
    const BaseComponent* child = GetApplication().FindComponent(GetName(), childName);
    // A missing child is an ordinary answer here, while ChildValue asserts on it.
    return child ? child->GetPropertyValue(PropertyIdTable::Instance().GetId("text")).stringValue : string();
}

const PropertyValue& LogicWindow::ChildValue(const string& childName, const string& propertyName) const
{
    Assert(IsVisualWindow());
    BaseComponent* root = GetRootComponent();
    // An unbound window gives a null root and an empty name is not searched for; both end as a
    // missing control, and the empty value is returned if execution goes on after the assertion.
    BaseComponent* ctrl = root && !childName.empty() ? root->FindByName(childName) : nullptr;
    AssertEx(ctrl, ("Failed find control " + childName + " in window " + GetName()).c_str());
    return ctrl ? ctrl->GetPropertyValue(PropertyIdTable::Instance().GetId(propertyName)) : PropertyValue::Empty();
}

template <>
int32_t LogicWindow::GetProperty<int32_t>(const string& childName, const string& propertyName) const
{
    // Reads the integer slot as it is, with no conversion: the caller must ask for the type the
    // property really holds.
    return ChildValue(childName, propertyName).intValue;
}

template <>
bool LogicWindow::GetProperty<bool>(const string& childName, const string& propertyName) const
{
    return ChildValue(childName, propertyName).boolValue;
}

template <>
float LogicWindow::GetProperty<float>(const string& childName, const string& propertyName) const
{
    return ChildValue(childName, propertyName).floatValue;
}

template <>
string LogicWindow::GetProperty<string>(const string& childName, const string& propertyName) const
{
    return ChildValue(childName, propertyName).stringValue;
}

}  // namespace GUI
