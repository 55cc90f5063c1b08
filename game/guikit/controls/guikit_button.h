#pragma once
// A button ("BUTTON") that can keep a checked state: in "checkbox_mode" it
// obeys MT_BUTTON_SET_CHECKED ("checked") and publishes each change as its
// returned value "checked".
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

protected:
    void FillProperties() override;
    void FillMessageHandlers() override;

private:
    bool OnSetChecked(const InterfaceMessage& message);

    int32_t checkedId_ = -1;
    int32_t checkboxModeId_ = -1;
};

}  // namespace GUI
