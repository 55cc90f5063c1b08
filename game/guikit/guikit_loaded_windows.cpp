// The table of loaded windows.
#include "game/guikit/guikit_loaded_windows.h"

#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_stack_window.h"
#include "game/guikit/guikit_visual_window.h"
#include "game/guikit/internal/guikit_same_text.h"
#include "base/text.h"

namespace GUI {

// Keeps up to 64 named windows, each entry owning a component tree and the visual window built on
// its root. Add ties the two together before the entry is stored, Find searches by name and
// remembers its last hit, and Clear empties the window stack before any window it may hold is
// deleted.
LoadedWindowsTable::LoadedWindowsTable(StackWindow& stack) : stack_(stack) {}

LoadedWindowsTable::~LoadedWindowsTable() { Clear(); }

VisualWindow* LoadedWindowsTable::Find(const string& name) const
{
    if (name.empty())
        return nullptr;
    if (last_ && Internal::SameText(name, lastName_))
        return last_->visualWindow.get();
    for (const auto& entry : entries_)
        if (EqualNoCase(entry->name, name)) {
            // Only hits are remembered; a miss leaves the previous hit in place.
            lastName_ = name;
            last_ = entry.get();
            return entry->visualWindow.get();
        }
    return nullptr;
}

int32_t LoadedWindowsTable::Add(const string& name, std::unique_ptr<BaseComponent> root)
{
    last_ = nullptr;
    // Moves even when the table turns out full, so a refused Add changes the stamp too.
    ++changes_;
    auto entry = std::make_unique<Entry>();
    entry->name = name;
    entry->root = std::move(root);
    entry->visualWindow = std::make_unique<VisualWindow>(entry->root.get());
    entry->root->SetWindow(entry->visualWindow.get());
    // A 65th window is reported and refused, where it used to end the program.
    if (!entries_.TryPushBack(std::move(entry)))
        return -1;
    return static_cast<int32_t>(entries_.size() - 1);
}

void LoadedWindowsTable::Clear()
{
    last_ = nullptr;
    ++changes_;
    stack_.Clear();
    for (auto& entry : entries_) {
        // Detached first, then deleted while its visual window still exists.
        entry->root->SetWindow(nullptr);
        entry->root.reset();
        entry->visualWindow.reset();
    }
    entries_.clear();
    // Again: closing and deleting may have looked names up meanwhile.
    ++changes_;
}

}  // namespace GUI
