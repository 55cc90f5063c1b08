// The button's checked state.
#include "game/guikit/controls/guikit_button.h"

#include "game/guikit/guikit_interface_message.h"

namespace GUI {

Button::Button() { className_ = "Button"; }

void Button::FillProperties()
{
    VisualComponent::FillProperties();
    checkedId_ = AddProperty("checked", PropertyValue::Bool(false));
    checkboxModeId_ = AddProperty("checkbox_mode", PropertyValue::Bool(false));
}

void Button::FillMessageHandlers()
{
    VisualComponent::FillMessageHandlers();
    SetMessageHandler(MT_BUTTON_SET_CHECKED, static_cast<MessageHandler>(&Button::OnSetChecked));
}

bool Button::IsChecked() const { return GetPropertyValue(checkedId_).boolValue; }

void Button::SetChecked(bool checked)
{
    if (SetProperty(checkedId_, PropertyValue::Bool(checked), false))
        SetReturnedBool("checked", checked);
}

bool Button::OnSetChecked(const InterfaceMessage& message)
{
    if (!GetPropertyValue(checkboxModeId_).boolValue)
        return false;
    for (int32_t i = 0; i < message.GetParameterCount(); ++i) {
        const MessageParameter& parameter = message.parameters[static_cast<size_t>(i)];
        if (parameter.name == "checked")
            SetChecked(parameter.value.boolValue);
    }
    return true;
}

}  // namespace GUI
