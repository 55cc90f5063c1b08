#pragma once
// The installed root, as it is and as the input sees it (null when it is no
// desktop), read without a call by the ui's own input paths: every input
// event asks them several times. InstallDesktop and Done set them.
#include "base/point2.h"
#include "ui/ui_api.h"

namespace xUi {
class eDialog;
class eDesktop;
}  // namespace xUi

namespace xUi::xInternal {

UI_LOCAL extern eDialog* root;
UI_LOCAL extern eDesktop* inputRoot;

// Where the input desktop had the pointer when it began handing out the
// mouse event it is handing out: the receivers ask again and again, the
// answer is read once. Not held outside of one, nor once the pointer may
// have moved (a nested event, the program moving it, another desktop).
struct eEventMouse {
    bool held = false;
    ePoint2Generic<int> at{};
};
UI_LOCAL extern eEventMouse eventMouse;

}  // namespace xUi::xInternal
