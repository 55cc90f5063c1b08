#pragma once
// A dialog that goes gives up the capture and the keyboard focus.
#include "ui/ui_api.h"

namespace xUi {
class eDialog;
}

namespace xUi::xInternal {

UI_LOCAL void ForgetFocus(const eDialog* dialog);

}  // namespace xUi::xInternal
