// The window stack's passes over its windows. Each runs over a copy of the
// entries, so that a window may open or close windows from its hooks; the
// windows it adds are seen from the next pass on.
#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_logic_window.h"
#include "game/guikit/guikit_stack_window.h"
#include "game/guikit/guikit_visual_window.h"
#include "game/guikit/controls/guikit_visual_component.h"
#include "game/stdlib/stdlib_debug.h"

namespace GUI {

// Walks front to back and stops at the first window that returns 2 or is exclusive. An exclusive
// window ends the walk with 2 even if its ProcessInput did not use the event, so the windows
// behind it never see it.
int StackWindow::ProcessEvent(const InputEvent& event)
{
    // The copy holds bare pointers: a window closed by a hook during the pass is still visited, so
    // it must stay alive until the pass ends.
    const std::vector<StackEntry> pass = entries_;
    for (const StackEntry& entry : pass) {
        if (entry.window == nullptr) {
            Debug::AssertFailed("info.root", __FILE__, __PRETTY_FUNCTION__, __LINE__);
            return 2;
        }
        // Skipped before the exclusive test, so a layer 0 entry cannot block input whatever its
        // flags say.
        if (entry.layer == 0)
            continue;
        if (entry.window->ProcessInput(event) == 2 || entry.IsExclusive())
            return 2;
    }
    return 0;
}

void StackWindow::Update(float dt)
{
    const std::vector<StackEntry> pass = entries_;
    bool covered = false;
    for (const StackEntry& entry : pass) {
        if (!covered || (entry.flags & StackEntry::kUpdateCovered) != 0) {
            entry.window->BeforeUpdate(dt);
            if (VisualWindow* visual = entry.window->GetVisualWindow())
                visual->Update(dt);
            entry.window->AfterUpdate(dt);
        }
        // Set after the entry's own update, so the first exclusive window is itself updated and
        // just those behind it count as covered.
        if (entry.IsExclusive())
            covered = true;
    }
}

void StackWindow::Render(float dt)
{
    const std::vector<StackEntry> pass = entries_;
    for (auto at = pass.rbegin(); at != pass.rend(); ++at) {
        VisualWindow* visual = at->window->GetVisualWindow();
        // A window without a root is skipped together with its BeforeDraw and AfterDraw hooks.
        if (!visual || !visual->GetRoot())
            continue;
        at->window->BeforeDraw(dt);
        if (auto* root = dynamic_cast<VisualComponent*>(visual->GetRoot()))
            root->DrawTree(dt);
        at->window->AfterDraw(dt);
    }
}

void StackWindow::SetScreenSize(int width, int height)
{
    // Stored before the windows are told, so a window pushed from a resize hook already gets the
    // new size from Push.
    screenWidth_ = width;
    screenHeight_ = height;
    const std::vector<StackEntry> pass = entries_;
    for (const StackEntry& entry : pass)
        entry.window->NotifyResize(width, height);
}

void StackWindow::NotifyComponentRemoved(BaseComponent* component)
{
    const std::vector<StackEntry> pass = entries_;
    for (const StackEntry& entry : pass)
        if (VisualWindow* visual = entry.window->GetVisualWindow())
            visual->ForgetComponent(component);
}

}  // namespace GUI
