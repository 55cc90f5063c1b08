/*
 * Keeps the links of the item tree: registering walks a slash-separated path down to a parent and
 * puts the item in its list, and detaching undoes that. Items made by Item_New are marked owned,
 * and that mark decides whether Item_Delete frees them.
 */
#include "advanced/environment_item.h"

#include <algorithm>

eEnvironmentItem::eEnvironmentItem() = default;

eEnvironmentItem::~eEnvironmentItem()
{
    Env_Unregister();
}

eEnvironmentItem* eEnvironmentItem::Root()
{
    static eEnvironmentItem root;
    return &root;
}

void eEnvironmentItem::Env_Register(const string& path)
{
    Env_Register(path, Root());
}

void eEnvironmentItem::Env_Register(const string& path, eEnvironmentItem* parent)
{
    const size_t slash = path.find('/');
    if (slash != string::npos) {
        // Each call consumes one path segment: "a/b/c" under the root looks up a, then b under a,
        // and finally registers this item as c under b.
        auto* child = static_cast<eEnvironmentItem*>(parent->Item_Get(path.substr(0, slash)));
        if (child)
            Env_Register(path.substr(slash + 1), child);
        return;
    }
    Detach();  // registered again: it moves
    name = path;
    parent_ = parent;
    parent->Items().push_back(this);
}

void eEnvironmentItem::Env_Unregister()
{
    Detach();
    Clear();
}

void eEnvironmentItem::Detach()
{
    if (!parent_)
        return;
    eItems& siblings = parent_->Items();
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

xRix::eServer* eEnvironmentItem::Item_New(const string& text)
{
    auto* item = new eEnvironmentItem();
    item->name = text;
    item->owned_ = true;
    // Just the back link is set here; this method does not add the item to the list.
    item->parent_ = this;
    return item;
}

void eEnvironmentItem::Item_Delete(xRix::eServer* server)
{
    auto* item = static_cast<eEnvironmentItem*>(server);
    if (item->parent_ == this) {
        // Out of the list already: the item must not look for itself there.
        item->parent_ = nullptr;
    }
    // An item that registered itself belongs to someone else, so it is unlinked but not freed.
    if (item->owned_)
        delete item;
}

void eEnvironmentItem::Env_Prepare(eSerializePhase phase)
{
    // By index: a child's preparation may register items.
    for (int i = 0; i < Size(); ++i)
        static_cast<eEnvironmentItem*>(Item(i))->Env_Prepare(phase);
}
