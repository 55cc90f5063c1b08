// A logic window's notifications: its visual window reacts first, then the
// window's own hook runs.
#include "game/guikit/guikit_input_event.h"
#include "game/guikit/guikit_logic_window.h"
#include "game/guikit/guikit_visual_window.h"

namespace GUI {

// Passes the stack's notifications and input to the bound visual window and then to the virtual
// hooks, so a hook sees the visual window already updated. An unbound window skips the first half
// and still runs its hook; the getters then answer null.
BaseComponent* LogicWindow::GetRootComponent() const { return visualWindow_ ? visualWindow_->GetRoot() : nullptr; }

BaseComponent* LogicWindow::GetHoveredComponent() const
{
    return visualWindow_ ? visualWindow_->GetHovered() : nullptr;
}

void LogicWindow::NotifyOpen()
{
    if (visualWindow_)
        visualWindow_->Activate();
    OnOpen();
}

void LogicWindow::NotifyClose()
{
    if (visualWindow_)
        visualWindow_->Deactivate();
    OnClose();
}

void LogicWindow::NotifyBecameTop()
{
    if (visualWindow_)
        visualWindow_->ClearPress();
    OnBecameTop();
}

void LogicWindow::NotifyLostTop()
{
    if (visualWindow_)
        visualWindow_->ResetMouseState();
    OnLostTop();
}

void LogicWindow::NotifyResize(int width, int height)
{
    if (visualWindow_)
        visualWindow_->Resize(width, height);
    OnResize(width, height);
}

int LogicWindow::ProcessInput(const InputEvent& event)
{
    // Any non-zero answer counts as used and comes out as 2: an answer of 1 gives 2, and OnInput
    // is not called.
    if (visualWindow_ && visualWindow_->ProcessInput(event) != 0)
        return 2;
    return OnInput(event);
}

}  // namespace GUI
