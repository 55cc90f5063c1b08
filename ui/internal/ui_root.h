#pragma once
// The installed root, as it is and as the input sees it (null when it is no
// desktop), read without a call by the ui's own input paths: every input
// event asks them several times. InstallDesktop and Done set them.
#include "ui/ui_api.h"

namespace xUi {
class eDialog;
class eDesktop;
}  // namespace xUi

namespace xUi::xInternal {

UI_LOCAL extern eDialog* root;
UI_LOCAL extern eDesktop* inputRoot;

}  // namespace xUi::xInternal
