#pragma once
// The open windows, front to back by layer: a smaller layer lies in front.
// The stack picks the top window, hands input front to back (an exclusive
// window blocks the ones behind it), updates and draws the windows and
// tells them when they open, close, rise or are covered. Layer 0 holds the
// hint: it never takes input and never becomes the top window.
//
//     GUI::StackWindow stack;
//     stack.Push(&menu, 2, 0);                       // menu opened and top
//     stack.Push(&box, 1, GUI::StackEntry::kExclusive);  // in front; menu covered
//     stack.ProcessEvent(event);  stack.Update(dt);  stack.Render(dt);
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "game/guikit/guikit_input_event.h"
#include "game/guikit/guikit_window_action.h"

namespace GUI {

class BaseComponent;
class LogicWindow;

struct StackEntry {
    static constexpr uint32_t kExclusive = 1;       // blocks input and updates behind it
    static constexpr uint32_t kUpdateCovered = 2;   // updated while covered
    static constexpr int32_t kNullLayer = 4;

    LogicWindow* window = nullptr;
    int32_t layer = kNullLayer;
    uint32_t flags = 0;

    bool IsExclusive() const { return (flags & kExclusive) != 0; }
};

class GAME_API StackWindow : public IWindowAction {
public:
    StackWindow();

    // Opens the window at the layer, or moves it there when it is open;
    // nothing for null or the top window. Behind an exclusive window it
    // opens without becoming the top window.
    void Push(LogicWindow* window, int32_t layer, uint32_t flags);
    // Closes it; nothing for null or a window not open.
    void Remove(LogicWindow* window);
    // Closes the top windows in turn, then drops the rest without a word.
    void Clear();
    // Stashes the entries; false when a stash is kept already.
    bool SaveWindows();
    // Opens the stashed windows again, the stash kept; false without one.
    bool RestoreWindows();
    // The window leaves the stash (it is going away).
    void ForgetSaved(const LogicWindow* window);
    // Input front to back: 2 when a window used it, 0 when none did.
    int ProcessEvent(const InputEvent& event);
    // Front to back, skipping covered windows unless they ask for updates.
    void Update(float dt);
    // Back to front: every bound window, covered ones too.
    void Render(float dt);
    // Stores the size and tells every open window.
    void SetScreenSize(int width, int height);
    // Every bound window forgets the component.
    void NotifyComponentRemoved(BaseComponent* component);

    LogicWindow* GetTop() const { return top_.window; }
    bool HasTop() const { return top_.window != nullptr; }
    bool Contains(const LogicWindow* window) const;
    // The window's entry, or the null entry.
    StackEntry FindEntry(const LogicWindow* window) const;
    // The first window, front to back, of exactly the name; or null.
    LogicWindow* FindWindowByName(const string& name) const;
    const std::vector<StackEntry>& GetEntries() const { return entries_; }
    int GetScreenWidth() const { return screenWidth_; }
    int GetScreenHeight() const { return screenHeight_; }
    // The entries' names to the GUI log between two rules.
    void Dump() const;

private:
    void MakeTop(const StackEntry& entry, bool open, bool closeOldTop);
    int FindIndex(const LogicWindow* window) const;

    std::vector<StackEntry> entries_;
    std::vector<StackEntry> savedEntries_;
    StackEntry top_;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
};

}  // namespace GUI
