#pragma once
// Who gets the input: the dialog that captured the mouse (it gets the mouse
// wherever it is) and the one with the keyboard focus. A dialog that goes
// loses both.
//
//     xUi::SetCapture(view);            // mouse input to the view
//     xUi::ResetCapture(view);
//     xUi::SetKeyboardFocus(nullptr);   // event 12027 finds the holder
#include "ui/ui_api.h"

namespace xUi {

class eDialog;

UI_API void SetCapture(eDialog* dialog);
// Releases the capture when the dialog holds it.
UI_API void ResetCapture(eDialog* dialog);
UI_API eDialog* Capture();

// The dialog gets the keyboard focus; null resets it: event 12027 asks for
// a holder (the highest priority offered wins, none leaves no focus).
UI_API void SetKeyboardFocus(eDialog* dialog);
UI_API eDialog* KeyboardFocus();

// The dialog that gets the mouse: the capture, else the topmost visible,
// enabled dialog under the mouse (the desktop when nothing else is).
UI_API eDialog* MouseFocus();

}  // namespace xUi
