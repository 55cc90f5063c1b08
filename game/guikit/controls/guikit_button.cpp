// The button's checked state.
#include "game/guikit/controls/guikit_button.h"

#include "game/guikit/controls/guikit_platform.h"
#include "game/guikit/guikit_driver_interfaces.h"
#include "game/guikit/guikit_gui_texture.h"
#include "game/guikit/guikit_input_event.h"
#include "game/guikit/guikit_interface_message.h"
#include "game/guikit/guikit_texture_resource_manager.h"

namespace GUI {
// Turns pointer events and properties into a picture, a sound and a checked state. FillProperties
// declares the properties and stores the ids by which the other methods read them. The mouse
// handlers keep hovered_ and pressed_, which LookTexture combines with the active state to choose
// the picture that Draw stretches over the rectangle. The checked state lives in a property, not
// in a field, and SetChecked writes it for direct callers and for the message handler alike.
Button::Button() { className_ = "Button"; }

// The ids stay -1 until this has run, so no property may be read by id before it.
void Button::FillProperties()
{
    VisualComponent::FillProperties();
    checkedId_ = AddProperty("checked", PropertyValue::Bool(false));
    checkboxModeId_ = AddProperty("checkbox_mode", PropertyValue::Bool(false));
    textureId_ = AddProperty("texture", PropertyValue::String(""));
    highlightId_ = AddProperty("highlight_texture", PropertyValue::String(""));
    downId_ = AddProperty("down_texture", PropertyValue::String(""));
    disabledId_ = AddProperty("disabled_texture", PropertyValue::String(""));
    enterSoundId_ = AddProperty("mouse_enter_sound", PropertyValue::String("select_button"));
    downSoundId_ = AddProperty("mouse_down_sound", PropertyValue::String("push_button"));
}

void Button::PlayInterfaceSound(int32_t property) const
{
    if (!IsActive())
        return;
    const string& name = GetPropertyValue(property).stringValue;
    if (name.empty())
        return;
    // Lowered in a copy, since name refers to the property's own value. Only A to Z change:
    // "Push_Button" is played as "push_button".
    string lowered = name;
    for (char& c : lowered)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    if (SoundManagerInterface* sounds = GetSoundManager())
        sounds->PlaySound(lowered);
}

void Button::FillMessageHandlers()
{
    VisualComponent::FillMessageHandlers();
    SetMessageHandler(MT_BUTTON_SET_CHECKED, static_cast<MessageHandler>(&Button::OnSetChecked));
}

bool Button::IsChecked() const { return GetPropertyValue(checkedId_).boolValue; }

void Button::SetChecked(bool checked)
{
    // Only a write that SetProperty answers with true is published.
    if (SetProperty(checkedId_, PropertyValue::Bool(checked), false))
        SetReturnedBool("checked", checked);
}

bool Button::OnSetChecked(const InterfaceMessage& message)
{
    // Outside checkbox mode the message is answered with false and the state stays as it was.
    if (!GetPropertyValue(checkboxModeId_).boolValue)
        return false;
    // With several "checked" parameters the last one wins; with none the message still counts as
    // handled.
    for (int32_t i = 0; i < message.GetParameterCount(); ++i) {
        const MessageParameter& parameter = message.parameters[static_cast<size_t>(i)];
        if (parameter.name == "checked")
            SetChecked(parameter.value.boolValue);
    }
    return true;
}

const string& Button::LookTexture() const
{
    // The order matters: inactive wins over both pointer flags. Pressed with the pointer moved off
    // gives the plain picture, not the down one.
    const int32_t look = !IsActive() ? disabledId_ : pressed_ && hovered_ ? downId_ : hovered_ ? highlightId_ : textureId_;
    const string& name = GetPropertyValue(look).stringValue;
    return name.empty() ? GetPropertyValue(textureId_).stringValue : name;
}

bool Button::Draw(float)
{
    GUITexture* texture = TextureResourceManager::Instance().GetTexture(LookTexture());
    if (!texture)
        return true;
    const ScreenRect r = GetScreenRect();
    texture->SetSize({r.width, r.height});
    texture->Draw({r.x, r.y}, Color{0xFF, 0xFF, 0xFF, 0xFF});
    return true;
}

void Button::OnMouseEnter(const InputEvent& event)
{
    hovered_ = true;
    PlayInterfaceSound(enterSoundId_);
    VisualComponent::OnMouseEnter(event);
}

void Button::OnMouseExit(const InputEvent& event)
{
    // pressed_ is kept, so coming back with the button still held shows the down picture again.
    hovered_ = false;
    VisualComponent::OnMouseExit(event);
}

int Button::OnMouseDown(const InputEvent& event)
{
    if (event.Key() == InputEvent::kLeftButton)
        pressed_ = true;
    // Outside the test above: any mouse button plays the sound, though only the left one presses.
    PlayInterfaceSound(downSoundId_);
    return VisualComponent::OnMouseDown(event);
}

int Button::OnMouseUp(const InputEvent& event)
{
    if (event.Key() == InputEvent::kLeftButton)
        pressed_ = false;
    return VisualComponent::OnMouseUp(event);
}

void Button::OnRelease(const InputEvent& event)
{
    pressed_ = false;
    VisualComponent::OnRelease(event);
}

}  // namespace GUI
