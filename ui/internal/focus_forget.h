#pragma once
// A dialog that goes gives up the capture and the keyboard focus; the
// desktop's routing finds the mouse focus for a point it already has; the
// dialogs count the changes that can move the mouse focus.
#include <cstdint>

#include "ui/ui_api.h"

namespace xUi {
class eDialog;
}

namespace xUi::xInternal {

UI_LOCAL void ForgetFocus(const eDialog* dialog);
// MouseFocus for the mouse at the point (asked of the desktop once).
UI_LOCAL eDialog* MouseFocusAt(int x, int y);
// The changes of the dialog tree so far that can move the mouse focus: a
// dialog made under a parent or gone, moved, sized, flagged, or a parent's
// children inserted or reordered.
// Read without a call: every mouse event's hit tests compare it.
UI_LOCAL extern uint64_t layoutChanges;
inline uint64_t LayoutChanges() { return layoutChanges; }
inline void LayoutChanged() { ++layoutChanges; }

}  // namespace xUi::xInternal
