// The reflection editor's list and its changes.
#include "ui/rix_editor.h"

#include <algorithm>

#include "rix/request.h"
#include "rix/server.h"

namespace xUi {

void eRIXEditor::Setup(xRix::eServer* server)
{
    server_ = server;
    Refresh(false);
}

void eRIXEditor::Refresh(bool keepSelection)
{
    items_.clear();
    if (server_) {
        // RIX_Handle takes no argument, so the request has to be alive during the call; the inner
        // scope ends it before the list is used.
        xRix::xRequest::eValueList listing(items_);
        server_->RIX_Handle();
    }
    // The marks run parallel to items_ by index, so they are sized again whenever the list is.
    changed_.assign(items_.size(), false);
    const eTreeEntry* was = Selection();
    const bool had = was != nullptr;
    // Copied, because BuildTree clears tree_ and the pointer from Selection would dangle.
    const eTreeEntry chosen = had ? *was : eTreeEntry{};
    BuildTree();
    if (!treeMode_)
        return;
    // The kind is compared too: an item "orcs" and a group "orcs" can stand side by side.
    if (had && keepSelection)
        for (size_t i = 0; i < tree_.size(); ++i)
            if (tree_[i].name == chosen.name && tree_[i].group == chosen.group) {
                selected_ = int(i);
                break;
            }
    Tell(kTreeChanged);
    if (had && selected_ < 0)
        Tell(kCurrentChanged);
}

void eRIXEditor::Tell(int code)
{
    if (Parent())
        Parent()->Notify(this, code);
}

bool eRIXEditor::Edit(const string& path, const xRix::eValue& value)
{
    const xRix::eName name(path);
    for (size_t i = 0; i < items_.size(); ++i) {
        // Only the first item of that name is changed, and it is marked even when the new value
        // equals the old.
        if (!(items_[i].name == name))
            continue;
        items_[i].value = value;
        changed_[i] = true;
        Tell(kChanged);
        return true;
    }
    return false;
}

void eRIXEditor::ApplyChanges(xRix::eServer* server)
{
    xRix::eServer* into = server ? server : server_;
    if (!into)
        return;
    xRix::eProperties changed;
    for (size_t i = 0; i < items_.size(); ++i)
        if (changed_[i])
            changed.push_back(items_[i]);
    if (changed.empty())
        return;
    xRix::xRequest::eValueSet request(changed);
    // The marks stay set afterwards, so a second call writes the same values again until
    // ClearChanges or Refresh drops them.
    into->RIX_Handle();
}

void eRIXEditor::ClearChanges() { changed_.assign(items_.size(), false); }

bool eRIXEditor::Changed() const { return std::find(changed_.begin(), changed_.end(), true) != changed_.end(); }

}  // namespace xUi
