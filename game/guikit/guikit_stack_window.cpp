// The window stack: opening, closing and the top window.
#include "game/guikit/guikit_stack_window.h"

#include "game/guikit/guikit_drivers_registry.h"
#include "game/guikit/guikit_gui_log.h"
#include "game/guikit/guikit_logic_window.h"
#include "game/guikit/guikit_render_interface.h"
#include "game/guikit/guikit_visual_window.h"

namespace GUI {

StackWindow::StackWindow() { entries_.reserve(16); }

int StackWindow::FindIndex(const LogicWindow* window) const
{
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].window == window)
            return static_cast<int>(i);
    return -1;
}

bool StackWindow::Contains(const LogicWindow* window) const { return window && FindIndex(window) >= 0; }

// A null or unopened window yields a default entry: null window, layer 4, no flags. Test the
// window and not the layer to see whether it was found.
StackEntry StackWindow::FindEntry(const LogicWindow* window) const
{
    const int index = window ? FindIndex(window) : -1;
    return index >= 0 ? entries_[static_cast<size_t>(index)] : StackEntry();
}

LogicWindow* StackWindow::FindWindowByName(const string& name) const
{
    for (const StackEntry& entry : entries_)
        if (entry.window->GetName() == name)
            return entry.window;
    return nullptr;
}

// Hands the top over in a fixed order: the old top hears of its loss while top_ still names it,
// and the new one is told after top_ has changed, so GetTop already answers with it inside its
// hooks. Push passes closeOldTop as false, so a window that loses the top this way stays open.
void StackWindow::MakeTop(const StackEntry& entry, bool open, bool closeOldTop)
{
    if (entry.window == top_.window || entry.layer == 0)
        return;
    if (LogicWindow* old = top_.window) {
        old->NotifyLostTop();
        if (closeOldTop)
            old->NotifyClose();
    }
    top_ = entry;
    if (LogicWindow* window = top_.window) {
        window->NotifyBecameTop();
        if (open)
            window->NotifyOpen();
    }
}

void StackWindow::Push(LogicWindow* window, int32_t layer, uint32_t flags)
{
    // Pushing the current top again changes nothing, not even its layer or flags.
    if (window == nullptr || window == top_.window)
        return;
    const int index = FindIndex(window);
    // A window already open is taken out and inserted afresh, which keeps it in the list once; it
    // is moved and gets no second NotifyOpen.
    const bool isNew = index < 0;
    if (!isNew)
        entries_.erase(entries_.begin() + index);
    // Both sides still 0 means that no size has been set, so the first push asks the render driver
    // before telling the window.
    if (screenWidth_ * screenWidth_ + screenHeight_ * screenHeight_ == 0) {
        const ScreenSize& size = DriversRegistry::Instance().GetRender().GetScreenSize();
        screenWidth_ = size.width;
        screenHeight_ = size.height;
    }
    window->NotifyResize(screenWidth_, screenHeight_);
    if (VisualWindow* visual = window->GetVisualWindow())
        visual->AddListener(this);

    const StackEntry entry{window, layer, flags};
    const bool exclusive = entry.IsExclusive();
    // An exclusive window in front keeps the top: a window opened behind it
    // takes no input, so it must not become the active one either.
    bool exclusiveAhead = false;
    size_t at = 0;
    for (; at < entries_.size(); ++at) {
        const StackEntry& ahead = entries_[at];
        // Stops at a larger layer or, within the same layer, in front of the plain windows; a
        // plain window goes behind the exclusive ones of its layer. With layers 1, 2 exclusive, 2
        // and 3, a plain window for layer 2 lands at index 2 and an exclusive one at index 1.
        if (ahead.layer > layer || (ahead.layer == layer && (exclusive || !ahead.IsExclusive())))
            break;
        exclusiveAhead = exclusiveAhead || ahead.IsExclusive();
    }
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), entry);
    // Plain windows ahead do not hold the top back: a window opened at layer 2 behind a plain one
    // at layer 1 still becomes the top window.
    if (!exclusiveAhead)
        MakeTop(entry, isNew, false);
    else if (isNew)
        window->NotifyOpen();
}

void StackWindow::Remove(LogicWindow* window)
{
    const int index = window ? FindIndex(window) : -1;
    if (index < 0)
        return;
    if (VisualWindow* visual = window->GetVisualWindow())
        visual->RemoveListener(this);
    // Closing a window that is not the top leaves top_ alone, and no other window is told.
    if (window != top_.window) {
        entries_.erase(entries_.begin() + index);
        window->NotifyClose();
        return;
    }
    const size_t behind = static_cast<size_t>(index) + 1;
    // Copied before the erase, which shifts the entries and would make the index name another
    // window.
    const StackEntry next = behind < entries_.size() ? entries_[behind] : StackEntry();
    entries_.erase(entries_.begin() + index);
    // With nothing behind, next is the null entry, whose layer is 4 and not 0. The last window
    // therefore passes this test too, is told that it closes and leaves top_ empty.
    if (next.layer != 0) {
        window->NotifyLostTop();
        window->NotifyClose();
        top_ = next;
        if (top_.window)
            top_.window->NotifyBecameTop();
    }
}

void StackWindow::Clear()
{
    // Each Remove promotes the window just behind, so the loop closes windows from the top towards
    // the back until none is promoted.
    while (top_.window)
        Remove(top_.window);
    // What is left never became top (layer 0, or opened behind an exclusive
    // window of its layer): dropped without a word.
    for (const StackEntry& entry : entries_)
        if (VisualWindow* visual = entry.window->GetVisualWindow())
            visual->RemoveListener(this);
    entries_.clear();
    top_ = StackEntry();
}

bool StackWindow::SaveWindows()
{
    if (!savedEntries_.empty())
        return false;
    // With no window open the stash stays empty: this returns true, yet RestoreWindows will then
    // return false.
    savedEntries_ = entries_;
    return true;
}

bool StackWindow::RestoreWindows()
{
    if (savedEntries_.empty())
        return false;
    Clear();
    // A copy, because a hook run by Push may call ForgetSaved and change the stash during the
    // loop.
    const std::vector<StackEntry> saved = savedEntries_;
    // Back to front, since Push places a window ahead of its equals. For A in front of B in one
    // layer, B is pushed first and A then lands before it.
    for (auto at = saved.rbegin(); at != saved.rend(); ++at)
        Push(at->window, at->layer, at->flags);
    return true;
}

void StackWindow::ForgetSaved(const LogicWindow* window)
{
    // The stash holds bare pointers that RestoreWindows calls through, so a window must be
    // forgotten here before it is destroyed.
    std::erase_if(savedEntries_, [window](const StackEntry& entry) { return entry.window == window; });
}

void StackWindow::Dump() const
{
    std::ostream& log = StdLib::LogManager::StdLog();
    GUI_LOG(log, "==================== Windows Stack ====================");
    for (const StackEntry& entry : entries_)
        GUI_LOG(log, (entry.window ? entry.window->GetName() : string("NULL")));
    GUI_LOG(log, "=======================================================");
}

}  // namespace GUI
