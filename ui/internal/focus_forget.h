#pragma once
// A dialog that goes gives up the capture and the keyboard focus; the
// desktop's routing finds the mouse focus for a point it already has.
#include "ui/ui_api.h"

namespace xUi {
class eDialog;
}

namespace xUi::xInternal {

UI_LOCAL void ForgetFocus(const eDialog* dialog);
// MouseFocus for the mouse at the point (asked of the desktop once).
UI_LOCAL eDialog* MouseFocusAt(int x, int y);

}  // namespace xUi::xInternal
