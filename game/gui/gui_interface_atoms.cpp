// "vhGUIVisible", "vhGuiShutter" and "vhLockGuiInput".
#include "game/gui/internal/gui_interface_atoms.h"

#include "app/scene_view.h"
#include "base/event.h"
#include "game/gui/gui_main_game_window.h"
#include "game/guikit/guikit_hint_window.h"
#include "game/utility/utility_arg_atom.h"
#include "rix/server.h"
#include "rix/service.h"
#include "ui/cursor.h"

namespace Game::Internal {
namespace {

void GuiVisible(bool on)
{
    // Without a live window only this step is skipped; the hint, the cursor and the event still
    // follow.
    if (Ui::MainGameWindow* window = Ui::MainGameWindow::Get())
        window->Visible(on);
    // Hints follow the interface; hiding it closes an open one.
    if (GUI::HintWindow* hint = GUI::LogicWindowRegistrator<GUI::HintWindow>::WR_singlet) {
        hint->enabled = on;
        if (!on)
            hint->Close();
    }
    xUi::xCursor::Show(on ? 1 : 0);
    // Sent last, so that listeners find the window, the hint and the cursor already switched.
    eEvent(kEventGuiVisible).Send();
}

void GuiShutter(bool on)
{
    // The cast gives null both for no view and for a view of another type; either way the request
    // is dropped.
    auto* view = dynamic_cast<xRix::eServer*>(xSceneControl::View());
    if (!view)
        return;
    // The property is set by name, so the bool travels packed in a generic value with its type
    // beside it.
    xRix::eValue value;
    xRix::Pack(on, &value);
    xRix::xService::Set(view, xRix::eName("shutter/on"), value, &typeid(bool));
}

void LockGuiInput(bool on)
{
    if (Ui::MainGameWindow* window = Ui::MainGameWindow::Get())
        window->InputLocked(on);
}

}  // namespace

// The handler is a template argument, so the atom is tied to it at compile time.
xScript::eAtom* MakeGuiVisibleAtom() { return Utility::MakeArgAtom<bool, &GuiVisible>(); }
xScript::eAtom* MakeGuiShutterAtom() { return Utility::MakeArgAtom<bool, &GuiShutter>(); }
xScript::eAtom* MakeLockGuiInputAtom() { return Utility::MakeArgAtom<bool, &LockGuiInput>(); }

}  // namespace Game::Internal
