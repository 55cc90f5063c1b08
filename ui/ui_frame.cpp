// The ui's frame and its root dialog.
#include "ui/ui_frame.h"

#include "ui/desktop.h"
#include "ui/internal/ui_root.h"

namespace xUi {

namespace xInternal {

eDialog* root = nullptr;
// Cast once: every input event asks it.
eDesktop* inputRoot = nullptr;
eEventMouse eventMouse;

}  // namespace xInternal

using xInternal::inputRoot;
using xInternal::root;

void Update() {}

void Render()
{
    if (root != nullptr)
        root->Paint();
}

eDialog* GetDesktop() { return root; }

void InstallDesktop(eDialog* desktop)
{
    root = desktop;
    inputRoot = dynamic_cast<eDesktop*>(desktop);
    xInternal::eventMouse.held = false;
}

eDesktop* InputDesktop() { return inputRoot; }

void Done()
{
    root = nullptr;
    inputRoot = nullptr;
    xInternal::eventMouse.held = false;
}

}  // namespace xUi
