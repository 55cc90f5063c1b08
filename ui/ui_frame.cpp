// The ui's frame and its root dialog.
#include "ui/ui_frame.h"

#include "ui/desktop.h"

namespace xUi {

namespace {

eDialog* desktop = nullptr;
// The same root as the input sees it (null when it is no desktop), cast
// once: every input event asks it.
eDesktop* inputDesktop = nullptr;

}  // namespace

void Update() {}

void Render()
{
    if (desktop != nullptr)
        desktop->Paint();
}

eDialog* GetDesktop() { return desktop; }

void InstallDesktop(eDialog* root)
{
    desktop = root;
    inputDesktop = dynamic_cast<eDesktop*>(root);
}

eDesktop* InputDesktop() { return inputDesktop; }

void Done()
{
    desktop = nullptr;
    inputDesktop = nullptr;
}

}  // namespace xUi
