// The reflection editor's tree of a generic vector's items and its choice.
#include <algorithm>
#include <memory>
#include <set>

#include "rix/generic_vector.h"
#include "ui/rix_editor.h"
#include "ui/tree.h"

namespace xUi {

namespace {

// A group or an item of the tree being built, with what it holds in the
// order first met.
struct eNode {
    eRIXEditor::eTreeEntry entry;
    std::vector<std::unique_ptr<eNode>> children;
};

// The group of that caption among the node's children, made when missing.
eNode& GroupIn(eNode& node, const string& path, const string& caption, int depth, const std::set<string>& closed)
{
    // The caption is enough to match on, since siblings share the path before it. An item of the
    // same caption is passed over and the group made beside it.
    for (const std::unique_ptr<eNode>& child : node.children)
        if (child->entry.group && child->entry.caption == caption)
            return *child;
    auto group = std::make_unique<eNode>();
    group->entry = {path, caption, depth, true, -1, closed.count(path) == 0};
    node.children.push_back(std::move(group));
    // The node is held by pointer, so this reference stays good when the children vector grows
    // later.
    return *node.children.back();
}

// Each group's children in the tree's sort mode, those it leaves equal in
// the order first met.
void Sort(eNode& node, int mode)
{
    std::stable_sort(node.children.begin(), node.children.end(), [mode](const auto& a, const auto& b) {
        return eTree::Compare(mode, a->entry.group, a->entry.caption, b->entry.group, b->entry.caption) < 0;
    });
    for (const std::unique_ptr<eNode>& child : node.children)
        Sort(*child, mode);
}

void Flatten(const eNode& node, std::vector<eRIXEditor::eTreeEntry>& into)
{
    // Depth first, each entry followed by what it holds. The node passed in is not listed itself,
    // which keeps the nameless root out of the tree.
    for (const std::unique_ptr<eNode>& child : node.children) {
        into.push_back(child->entry);
        Flatten(*child, into);
    }
}

}  // namespace

void eRIXEditor::BuildTree()
{
    // The closed groups are collected first, because the old tree_ is the only record of them and
    // is cleared next.
    std::set<string> closed;
    for (const eTreeEntry& entry : tree_)
        if (entry.group && !entry.open)
            closed.insert(entry.name);
    tree_.clear();
    selected_ = -1;
    // The cast also gives null for a null server, so tree mode off, no server and another kind of
    // server all end with an empty tree.
    const auto* vector = treeMode_ ? dynamic_cast<const xRix::eGenericVector*>(server_) : nullptr;
    if (vector == nullptr)
        return;
    eNode root;
    for (int index = 0; index < vector->Size(); ++index) {
        const string name = vector->NameOf(vector->Item(index));
        eNode* at = &root;
        int depth = 0;
        size_t start = 0;
        // For "orcs/north/raiders" the first slash gives group "orcs" at depth 0, the second gives
        // path "orcs/north" with caption "north" at depth 1, and the item is left with caption
        // "raiders" at depth 2.
        for (size_t slash = name.find('/'); slash != string::npos; slash = name.find('/', start)) {
            at = &GroupIn(*at, name.substr(0, slash), name.substr(start, slash - start), depth, closed);
            start = slash + 1;
            ++depth;
        }
        auto item = std::make_unique<eNode>();
        item->entry = {name, name.substr(start), depth, false, index, true};
        at->children.push_back(std::move(item));
    }
    // Mode 0 compares all entries as equal, so the order first met already stands.
    if (sortMode_ != 0)
        Sort(root, sortMode_);
    Flatten(root, tree_);
}

void eRIXEditor::TreeCollapse()
{
    // Only the flags change: the entries inside stay in tree_ and keep their indices, and the next
    // BuildTree reads the flags back.
    for (eTreeEntry& entry : tree_)
        if (entry.group)
            entry.open = false;
}

int eRIXEditor::TreeFind(const string& name) const
{
    // The first group of the name is only remembered, as an item of that name may still follow and
    // is preferred.
    int group = -1;
    for (size_t i = 0; i < tree_.size(); ++i) {
        if (tree_[i].name != name)
            continue;
        if (!tree_[i].group)
            return int(i);
        if (group < 0)
            group = int(i);
    }
    return group;
}

void eRIXEditor::TreeSelect(int index)
{
    const int chosen = index >= 0 && size_t(index) < tree_.size() ? index : -1;
    if (chosen == selected_)
        return;
    selected_ = chosen;
    Tell(kCurrentChanged);
}

const eRIXEditor::eTreeEntry* eRIXEditor::Selection() const
{
    // Points into tree_, so it must not be kept across a Setup or Refresh.
    return selected_ >= 0 ? &tree_[size_t(selected_)] : nullptr;
}

}  // namespace xUi
