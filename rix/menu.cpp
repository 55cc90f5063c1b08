// Context menus: the entries a handler adds and the place of the menu.
#include "rix/menu.h"

#include "rix/internal/item_walk.h"

namespace xRix {

using namespace xRequest;

namespace {

eRequest* Current()
{
    const eContext* c = eContext::current;
    return c ? c->request : nullptr;
}

}  // namespace

int eContext::TakeRequestKind()
{
    eRequest* request = Current();
    if (!request || request->Done() || !(request->Kind() & eMenu))
        return 0;
    request->SetDone();
    return request->Kind() == eKindMenuItems ? 1 : 2;
}

namespace xMenu {

void AddItem(const string& text, const string& key)
{
    eRequest* request = Current();
    if (request && request->Kind() == eKindMenuItems)
        static_cast<eContextMenuGetItems*>(request)->items.push_back({text, key});
}

eName Path()
{
    eName place;
    const eRequest* request = Current();
    if (!request || !(request->Kind() & eMenu) || !request->Target())
        return place;
    const eName& target = *request->Target();
    if (!xInternal::LeadsTowards(request->path, target))
        return place;
    for (size_t i = request->path.Size(); i < target.Size(); ++i)
        place.elements.push_back(target[i]);
    place.flags = target.flags;
    return place;
}

}  // namespace xMenu

}  // namespace xRix
