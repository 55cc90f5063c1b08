#pragma once
// What the scene view, its shutter and the "shutter" property share: the
// fit to the desktop and a bool parameter by path on a server. A path that
// does not resolve (or a null server) is warned about with the reflection's
// missing-"Property" text; the value read is then false.
#include "app/app_api.h"

namespace xRix {
class eServer;
}
namespace xUi {
class eDialog;
}

namespace xSceneControl::xInternal {

// The dialog takes the desktop's size when it differs.
APP_LOCAL void FitDesktop(xUi::eDialog& dialog);
APP_LOCAL bool GetParam(xRix::eServer* server, const char* path, bool& value);
APP_LOCAL bool SetParam(xRix::eServer* server, const char* path, bool value);

}  // namespace xSceneControl::xInternal
