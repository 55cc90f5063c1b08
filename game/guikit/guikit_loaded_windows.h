#pragma once
// The windows whose component trees are in memory: up to 64, each a name,
// its root and the visual window made for it, found by name whatever the
// case. Clearing closes the window stack first.
//
//     GUI::LoadedWindowsTable loaded(stack);
//     if (loaded.Add("MainMenu", std::move(root)) < 0) return false;   // full: reported
//     loaded.Find("mainmenu");                                        // its visual window
#include <cstdint>
#include <memory>

#include "base/string.h"
#include "game/game_api.h"
#include "game/stdlib/stdlib_stack_array.h"

namespace GUI {

class BaseComponent;
class StackWindow;
class VisualWindow;

class GAME_API LoadedWindowsTable {
public:
    static constexpr size_t kCapacity = 64;

    // Clearing clears the stack first.
    explicit LoadedWindowsTable(StackWindow& stack);
    ~LoadedWindowsTable();
    LoadedWindowsTable(const LoadedWindowsTable&) = delete;
    LoadedWindowsTable& operator=(const LoadedWindowsTable&) = delete;

    // The visual window of the name, case-blind; null for "" or none.
    VisualWindow* Find(const string& name) const;
    // Takes the root and makes its visual window; the new index, or -1 when
    // the table is full (reported; the root is freed). Looks for no entry of
    // the name: callers do.
    int32_t Add(const string& name, std::unique_ptr<BaseComponent> root);
    // The stack cleared, then every window deleted with its tree.
    void Clear();
    size_t GetCount() const { return entries_.size(); }
    // Moves with every Add and Clear: while it stays, every name finds the
    // window it found before, with the same root.
    uint64_t GetChangeStamp() const { return changes_; }

private:
    struct Entry {
        string name;
        std::unique_ptr<VisualWindow> visualWindow;
        std::unique_ptr<BaseComponent> root;
    };

    StackWindow& stack_;
    Game::StackArray<std::unique_ptr<Entry>, kCapacity> entries_;
    // The last name found and its entry: messages go to one window many
    // times in a row. Forgotten whenever the table changes.
    mutable string lastName_;
    mutable const Entry* last_ = nullptr;
    uint64_t changes_ = 0;
};

}  // namespace GUI
