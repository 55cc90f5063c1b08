#pragma once
// The reflection editor: the values of a server as an editable list. An
// edit changes the listed value, marks it changed and tells the parent
// (kChanged); ApplyChanges writes the marked values into a server.
//
//     editor->Setup(&options);
//     editor->Edit("video/grass", value);      // parent notified 4356
//     editor->ApplyChanges(nullptr);           // into the server set up
//     editor->ClearChanges();
//
// In tree mode the editor also shows the items of a generic vector as a
// tree: a name's pieces before each "/" are groups holding what follows.
// The entry chosen in it is the selection, an item or a group.
//
//     programs->TreeMode(true);
//     programs->Setup(&collection);            // "orcs/raiders": group "orcs", item "raiders"
//     programs->TreeSelect(programs->TreeFind("orcs/raiders"));   // parent notified 4358
//     if (const auto* entry = programs->Selection(); entry && !entry->group) ...
//     programs->TreeCollapse();                // "orcs" shown closed, also after a Refresh
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "rix/property.h"
#include "ui/dialog.h"
#include "ui/rix_editor_info.h"
#include "ui/ui_api.h"

namespace xRix {
class eServer;
}

namespace xUi {

class UI_API eRIXEditor : public eDialog {
public:
    // The notifications the editor sends its parent: an edit, the tree
    // built again, another tree entry chosen.
    static constexpr int kChanged = 4356;
    static constexpr int kTreeChanged = 267;
    static constexpr int kCurrentChanged = 4358;

    // An entry of the tree: an item, or a group of the items whose names
    // begin with its name and a "/".
    struct eTreeEntry {
        // The item's whole name, or the group's path ("orcs/north").
        string name;
        // The last piece of the name.
        string caption;
        int depth = 0;
        bool group = false;
        // The item's index in the vector; -1 for a group.
        int item = -1;
        // A group shown open, its entries under it; an item is always open.
        bool open = true;
    };

    // How a window shows its editor.
    struct eDescription {
        string caption;
        uint32_t flags = 0;
        int width = 0;
        int height = 0;
        int itemHeight = 16;
        int nameColumn = 0;
    };

    explicit eRIXEditor(eDialog* parent, const xRix::xEditor::eInfo& info = {}) : eDialog(parent), info_(info) {}
    // How it is shown.
    const xRix::xEditor::eInfo& Info() const { return info_; }

    // Lists the server's values; null lists nothing.
    void Setup(xRix::eServer* server);
    // The server set up, null for none.
    xRix::eServer* Server() const { return server_; }
    // Lists the values again; the change marks go. In tree mode the tree is
    // built again and the parent told kTreeChanged; with keepSelection the
    // entry of the same name and kind stays chosen when it is still there,
    // otherwise nothing is (kCurrentChanged when that changed the choice).
    void Refresh(bool keepSelection);
    // The order of each group's entries from the next tree built on: the
    // tree's sort modes (eTree::eSortMode).
    void TreeSortMode(int mode) { sortMode_ = mode & 7; }
    int TreeSortMode() const { return sortMode_; }

    // Tree mode from the next Setup or Refresh on; a server that is no
    // generic vector gives an empty tree.
    void TreeMode(bool on) { treeMode_ = on; }
    bool TreeMode() const { return treeMode_; }
    // The tree on the right of the values, or on their left.
    void TreeTurnOnRight(bool on) { treeOnRight_ = on; }
    bool TreeTurnOnRight() const { return treeOnRight_; }
    // Every group shown closed; a tree built again keeps the groups of the
    // same names closed, new ones open.
    void TreeCollapse();
    // The entries in the order shown: each group before what it holds.
    const std::vector<eTreeEntry>& Tree() const { return tree_; }
    // The index of the entry of that name, an item before a group; -1.
    int TreeFind(const string& name) const;
    // The entry at the index chosen (outside the tree: none); a change of
    // the choice tells the parent kCurrentChanged.
    void TreeSelect(int index);
    // The chosen entry; null when none is.
    const eTreeEntry* Selection() const;

    const xRix::eProperties& Items() const { return items_; }
    // The listed value of the path; false for a path not listed.
    bool Edit(const string& path, const xRix::eValue& value);
    bool Changed(size_t index) const { return index < changed_.size() && changed_[index]; }
    // Whether any listed value is marked changed.
    bool Changed() const;
    // Writes the values marked changed into the server (the one set up when
    // null).
    void ApplyChanges(xRix::eServer* server);
    void ClearChanges();

private:
    // The tree of the server set up, nothing chosen.
    UI_LOCAL void BuildTree();
    // Tells the parent the code.
    UI_LOCAL void Tell(int code);

    xRix::xEditor::eInfo info_;
    xRix::eServer* server_ = nullptr;
    xRix::eProperties items_;
    std::vector<bool> changed_;
    int sortMode_ = 0;
    bool treeMode_ = false;
    bool treeOnRight_ = false;
    std::vector<eTreeEntry> tree_;
    int selected_ = -1;
};

}  // namespace xUi
