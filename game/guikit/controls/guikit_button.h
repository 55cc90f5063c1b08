#pragma once
// A button ("BUTTON") that can keep a checked state: in "checkbox_mode" it
// obeys MT_BUTTON_SET_CHECKED ("checked") and publishes each change as its
// returned value "checked". It draws the picture of its look, stretched to
// its rectangle: "disabled_texture" while inactive, "down_texture" while
// pressed under the pointer, "highlight_texture" under the pointer, else
// "texture" (which also stands in for a look without a name). While active
// it plays the interface sound named by "mouse_enter_sound" ("select_button")
// when the pointer enters and "mouse_down_sound" ("push_button") when it is
// pressed, in lower case; an empty name plays nothing.
//
//     auto* box = root->CreateChild("BUTTON", "music", false, false)->AsVisualComponent();
//     box->SetPropertyByName("checkbox_mode", GUI::PropertyValue::Bool(true));
//     static_cast<GUI::Button*>(box)->IsChecked();
#include "game/game_api.h"
#include "game/guikit/controls/guikit_visual_component.h"

namespace GUI {

class GAME_API Button : public VisualComponent {
public:
    Button();
    bool IsChecked() const;
    // Sets the state; a change is published as the returned value "checked".
    void SetChecked(bool checked);
    bool Draw(float dt) override;
    // The name of the picture of the look the button is in.
    const string& LookTexture() const;

    void OnMouseEnter(const InputEvent& event) override;
    void OnMouseExit(const InputEvent& event) override;
    int OnMouseDown(const InputEvent& event) override;
    int OnMouseUp(const InputEvent& event) override;
    void OnRelease(const InputEvent& event) override;

protected:
    void FillProperties() override;
    void FillMessageHandlers() override;

private:
    bool OnSetChecked(const InterfaceMessage& message);
    void PlayInterfaceSound(int32_t property) const;

    int32_t textureId_ = -1;
    int32_t highlightId_ = -1;
    int32_t downId_ = -1;
    int32_t disabledId_ = -1;
    int32_t enterSoundId_ = -1;
    int32_t downSoundId_ = -1;
    bool hovered_ = false;
    bool pressed_ = false;

    int32_t checkedId_ = -1;
    int32_t checkboxModeId_ = -1;
};

}  // namespace GUI
