// The ui's frame and its root dialog.
#include "ui/ui_frame.h"

#include "ui/desktop.h"
#include "ui/dialog_class.h"
#include "ui/internal/page_forget.h"
#include "ui/internal/ui_root.h"

namespace xUi {

namespace xInternal {

eDialog* root = nullptr;
// Cast once: every input event asks it.
eDesktop* inputRoot = nullptr;
eEventMouse eventMouse;

}  // namespace xInternal

namespace {

constexpr char kDesktopClass[] = "desktop";

// The root Init made, if it made one.
eDialog* ownRoot = nullptr;

}  // namespace

using xInternal::inputRoot;
using xInternal::root;

void Init()
{
    if (root != nullptr)
        return;
    ownRoot = Dialog(kDesktopClass, nullptr);
    if (ownRoot != nullptr)
        InstallDesktop(ownRoot);
}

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
    // The pages are the root's children and go with it.
    xInternal::ForgetPages();
    // Gone once nothing reaches it as the root.
    if (ownRoot != nullptr) {
        eDialog* made = ownRoot;
        ownRoot = nullptr;
        made->Close();
    }
}

}  // namespace xUi
