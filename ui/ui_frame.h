#pragma once
// The ui's part in the application's frame: its update, its drawing and its
// desktop, the root dialog (null until the ui has one).
//
//     xUi::Init();                    // the "desktop" dialog as the root
//     xUi::InstallDesktop(&desktop);  // or one of the caller's own
//     xUi::Update();
//     xUi::Render();
#include "ui/ui_api.h"

namespace xUi {

class eDialog;

// Starts the ui: unless a root is installed, makes the dialog of the class
// "desktop" and installs it, owned by the ui until Done. Nothing without
// such a class.
UI_API void Init();
// The per-frame update of the ui.
UI_API void Update();
// Paints the root dialog and all below it.
UI_API void Render();
// The root dialog; null before the ui has one.
UI_API eDialog* GetDesktop();
// Makes the dialog (not owned) the root; null removes it.
UI_API void InstallDesktop(eDialog* desktop);
// Ends the ui: it has no root any more; the one Init made goes.
UI_API void Done();

}  // namespace xUi
