#pragma once
// The user property "shutter" (settings, stored with all three scene files):
// the shutter's on state as the bool "shutter", and a command that toggles
// it. Both reach the shutter through the scene view's "shutter/on"; without
// a scene view they warn and change nothing.
//
//     xUserProperty::Walk(xUserProperty::UPT_ALL(), 7, xUserProperty::ePCommand(id));
#include "app/app_api.h"
#include "app/user_property.h"

namespace xSceneControl {

class APP_API ePropertyC_297 : public xUserProperty::eUserProperty {
public:
    ePropertyC_297();

    // The value handler and the toggle command.
    void Create() override;
    void RIX_Handle() override;

    // Flips "shutter/on".
    static void Toggle();

private:
    void (*handler_)() = nullptr;
};

}  // namespace xSceneControl
