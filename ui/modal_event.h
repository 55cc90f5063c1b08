#pragma once
// The data of event 12041, sent when a dialog is made modal or leaves it:
// the dialog, its modal flag, and the negation of one more of its flags.
#include "base/event.h"

namespace xUi {

class eDialog;

constexpr uint32_t kEventModalChanged = 12041;

struct eModalChanged : eEventData {
    eModalChanged(eDialog* dialog, bool modal, bool foreground) : dialog(dialog), modal(modal), foreground(foreground) {}
    eDialog* dialog;
    bool modal;
    bool foreground;
};

}  // namespace xUi
