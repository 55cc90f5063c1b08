#pragma once
// The shutter ("shutter_dialog", id "shutter"): two black bars at the top
// and the bottom of the screen that frame cut scenes; each is 75 pixels,
// or more on a screen taller than 16:9 so that a 16:9 picture is left. It
// takes no input. Parameters: "on", "frame" (the bar's height, read only),
// "is_small" (bars of 75, read only).
//
//     xRix::xService::Set(xSceneControl::View()-as-server, "shutter/on", true)
#include "app/app_api.h"
#include "base/event.h"
#include "rix/server.h"
#include "ui/controls.h"

namespace xSceneControl {

class APP_API eShutter : public xUi::ePicture, public eEventable, public xRix::eServer {
public:
    eShutter() = default;
    ~eShutter() override;

    // 12050 fits it to the desktop.
    void HandleEvent(eEvent& event) override;
    // Disabled, id "shutter", a colour fill as its view 0 (none current),
    // fitted to the desktop.
    void Create() override;
    // The bars, when on.
    void OnPaint() override;

    const char* RIX_Name() const override { return "eShutter"; }
    void RIX_Handle() override;

    bool On() const { return on_; }
    // The bars' height for the shutter's size.
    int Bar() const;

private:
    bool on_ = false;
};

}  // namespace xSceneControl
