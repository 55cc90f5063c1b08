#pragma once
// The ui's part in the application's frame: its update, its drawing and its
// desktop, the root dialog (null until the ui has one).
//
//     xUi::InstallDesktop(&desktop);
//     xUi::Update();
//     xUi::Render();
#include "ui/ui_api.h"

namespace xUi {

class eDialog;

// The per-frame update of the ui.
UI_API void Update();
// Paints the root dialog and all below it.
UI_API void Render();
// The root dialog; null before the ui has one.
UI_API eDialog* GetDesktop();
// Makes the dialog (not owned) the root; null removes it.
UI_API void InstallDesktop(eDialog* desktop);
// Ends the ui: it has no root any more.
UI_API void Done();

}  // namespace xUi
