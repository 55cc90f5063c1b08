#pragma once
// A tree of named items, headless: folders holding folders and leaves,
// each level in the order of insertion, one item selected or none.
// Rebuild clears it and asks its parent (kInsertItems) to insert the
// items again; a new selection tells the parent kSelected.
//
//     page->Notify(tree, page, kFill, xUi::eTree::kInsertItems);
//     tree->Rebuild();                          // the page inserts:
//     tree->Insert({{"menu", "title"}, false}); // folder menu, leaf title
//     tree->Select({{"menu", "title"}, false});
//     tree->Item(-1)->Path();                   // {"menu", "title"}, a leaf
#include <cstdint>
#include <memory>
#include <vector>

#include "base/string.h"
#include "ui/dialog.h"
#include "ui/ui_api.h"

namespace xUi {

// A place in a tree: the names from the top down, the last one a folder's
// or a leaf's.
struct eTreePath {
    std::vector<string> elements;
    bool folder = false;

    bool operator==(const eTreePath& other) const = default;
};

class UI_API eTreeItem {
public:
    eTreeItem(eTreeItem* parent, const string& name, bool folder) : parent_(parent), name_(name), folder_(folder) {}

    const string& Name() const { return name_; }
    bool Folder() const { return folder_; }
    eTreeItem* Parent() const { return parent_; }
    // The names from the top (the root's left out) to this item.
    eTreePath Path() const;
    const std::vector<std::unique_ptr<eTreeItem>>& Items() const { return items_; }
    // The child of the name and kind; null when none.
    eTreeItem* Child(const string& name, bool folder) const;
    // The child of the name and kind, made when there is none: after every
    // child that does not sort after it in the sort mode (eTree::Compare),
    // so with mode 0 at the end.
    eTreeItem* Add(const string& name, bool folder, int sortMode = 0);

private:
    eTreeItem* parent_;
    string name_;
    bool folder_;
    std::vector<std::unique_ptr<eTreeItem>> items_;
};

class UI_API eTree : public eDialog {
public:
    // What it tells its parent.
    enum : int { kSelected = 265, kActivated = 266, kBuilt = 267, kInsertItems = 271 };

    // How the rows of one folder are ordered: with kFoldersFirst folders
    // before items, with kByName by their names compared byte by byte;
    // with neither a new row goes after those already there.
    enum eSortMode : int { kFoldersFirst = 1, kByName = 2 };

    explicit eTree(eDialog* parent) : eDialog(parent), root_(nullptr, string(), true) {}

    // Below 0 when a row of the first name and kind goes before one of the
    // second in the sort mode, above 0 when after, 0 when the mode leaves
    // them in insertion order.
    static int Compare(int sortMode, bool folderA, const string& nameA, bool folderB, const string& nameB);
    // The sort mode of rows inserted from now on (its three low bits).
    void SortMode(int mode) { sortMode_ = mode & 7; }
    int SortMode() const { return sortMode_; }

    // The folders along the path, made where missing, and its last item;
    // null for an empty path.
    eTreeItem* Insert(const eTreePath& path);
    // The item of the path selected; the empty path, or one that names no
    // item, leaves none selected. The parent hears kSelected when the
    // selection changes.
    void Select(const eTreePath& path);
    // The item at the index among the leaves and folders in their order
    // from the top; -1 the selected one. Null when none.
    eTreeItem* Item(int index) const;
    // The item of the path; null when none.
    eTreeItem* Find(const eTreePath& path) const;
    // Cleared, no item selected; the parent hears kInsertItems, then
    // kBuilt.
    void Rebuild();
    // The selected item is opened (a double click): the parent hears
    // kActivated.
    void Activate();
    const eTreeItem& Root() const { return root_; }

    uint32_t Options() const { return options_; }
    void Options(uint32_t bits) { options_ = bits; }
    const string& Skin() const { return skin_; }
    void Skin(const string& name) { skin_ = name; }

private:
    void Tell(int code);

    eTreeItem root_;
    eTreeItem* selected_ = nullptr;
    uint32_t options_ = 0;
    int sortMode_ = 0;
    string skin_;
};

}  // namespace xUi
