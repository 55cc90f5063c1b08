#pragma once
// The scene view: the full-screen dialog the scene is painted in, through
// which the mouse and the keys reach the current scene control. One at a
// time.
//
//     xSceneControl::ViewCreate(desktop);
//     xUi::SetCapture(xSceneControl::View());
#include "app/app_api.h"

namespace xUi {
class eDialog;
}

namespace xSceneControl {

// The scene view, or null.
APP_API xUi::eDialog* View();

}  // namespace xSceneControl
