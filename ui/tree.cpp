/*
 * Keeps named items in nested vectors, each owned by its folder, and reports to the parent dialog
 * through Tell. Insert and Find walk a path from the root one name at a time and take each element
 * but the last as a folder, so a folder and a leaf of one name are separate siblings. A row's
 * position is settled when it is added; a later change of mode moves nothing. The selection is a
 * bare pointer into these items, so Rebuild resets it before it drops them.
 */
#include "ui/tree.h"

#include <algorithm>
#include <functional>

namespace xUi {

eTreePath eTreeItem::Path() const
{
    eTreePath path;
    path.folder = folder_;
    // The root is the one item without a parent, so the climb stops there and its empty name stays
    // out.
    for (const eTreeItem* item = this; item && item->parent_; item = item->parent_)
        path.elements.push_back(item->name_);
    std::reverse(path.elements.begin(), path.elements.end());
    return path;
}

eTreeItem* eTreeItem::Child(const string& name, bool folder) const
{
    for (const auto& item : items_)
        if (item->folder_ == folder && item->name_ == name)
            return item.get();
    return nullptr;
}

eTreeItem* eTreeItem::Add(const string& name, bool folder, int sortMode)
{
    if (eTreeItem* found = Child(name, folder))
        return found;
    auto place = items_.end();
    // The binary search relies on the rows already standing in this mode's order. With folders
    // first alone, a new folder among two folders and a leaf goes to index 2, behind its equals.
    if (sortMode != 0)
        place = std::upper_bound(items_.begin(), items_.end(), name, [&](const string& added, const auto& item) {
            return eTree::Compare(sortMode, folder, added, item->folder_, item->name_) < 0;
        });
    return items_.insert(place, std::make_unique<eTreeItem>(this, name, folder))->get();
}

int eTree::Compare(int sortMode, bool folderA, const string& nameA, bool folderB, const string& nameB)
{
    if ((sortMode & kFoldersFirst) && folderA != folderB)
        return folderA ? -1 : 1;
    if (sortMode & kByName)
        return nameA.compare(nameB);
    return 0;
}

eTreeItem* eTree::Insert(const eTreePath& path)
{
    eTreeItem* item = &root_;
    // With {"menu", "title"} and folder false, "menu" is added as a folder because 1 < 2, and
    // "title" as a leaf.
    for (size_t i = 0; i < path.elements.size(); ++i)
        item = item->Add(path.elements[i], path.folder || i + 1 < path.elements.size(), sortMode_);
    return item == &root_ ? nullptr : item;
}

eTreeItem* eTree::Find(const eTreePath& path) const
{
    const eTreeItem* item = &root_;
    for (size_t i = 0; item && i < path.elements.size(); ++i)
        item = item->Child(path.elements[i], path.folder || i + 1 < path.elements.size());
    return item == &root_ ? nullptr : const_cast<eTreeItem*>(item);
}

void eTree::Select(const eTreePath& path)
{
    eTreeItem* item = Find(path);
    if (item == selected_)
        return;
    selected_ = item;
    Tell(kSelected);
}

eTreeItem* eTree::Item(int index) const
{
    if (index < 0)
        return selected_;
    eTreeItem* found = nullptr;
    int at = 0;
    const std::function<void(const eTreeItem&)> walk = [&](const eTreeItem& item) {
        for (const auto& child : item.Items()) {
            if (found)
                return;
            // Counted depth first, a folder before its contents: with folder "menu" holding
            // "title", index 0 is "menu" and 1 is "title".
            if (at++ == index) {
                found = child.get();
                return;
            }
            walk(*child);
        }
    };
    walk(root_);
    return found;
}

void eTree::Rebuild()
{
    selected_ = nullptr;
    // Assigned in place while empty, so items inserted later take the address of root_ itself as
    // their parent.
    root_ = eTreeItem(nullptr, string(), true);
    Tell(kInsertItems);
    Tell(kBuilt);
}

void eTree::Activate() { Tell(kActivated); }

void eTree::Tell(int code)
{
    if (Parent())
        Parent()->Notify(this, code);
}

}  // namespace xUi
