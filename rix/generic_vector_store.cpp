// A generic vector in stored text and in the listings: one block per item,
// named after it, with the item's properties inside; listed names and values
// with the item's element on their path.
#include "io/sdl_writer.h"
#include "rix/generic_vector.h"
#include "rix/internal/item_walk.h"
#include "rix/serve_param.h"

namespace xRix {

using namespace xRequest;
using xInternal::WithItem;

void eGenericVector::StoreItems()
{
    eContext& c = *eContext::current;
    xIo::xSdl::eWriter* writer = c.Writer();
    if (!writer)
        return;
    eRequest& request = *c.request;
    for (int i = 0; i < Size(); ++i) {
        eServer* item = Item(i);
        const string name = NameOf(item);
        uint32_t flags = eContext::eLevel;
        if (!info_.Has(eVectorInfo::eBareNames))
            flags |= eContext::eQuoted;
        if (!Item_Turn(static_cast<const eServer*>(item)))
            flags |= eContext::eTurnedOff;
        if (Item_Minimize(static_cast<const eServer*>(item)))
            flags |= eContext::eMinimized;
        c.WriteParamBegin(name.c_str(), flags);
        WithItem(request, name, i, [&] {
            item->RIX_Handle();
            c.Close();
            // Levels the item opened inside its block end with it.
            for (; c.levels.size() > request.path.Size(); c.levels.pop_back())
                *writer << xIo::xSdl::endbl;
        });
        c.WriteParamEnd(true);
    }
}

void eGenericVector::ListItems()
{
    eRequest& request = *eContext::current->request;
    eValueInfo shown;
    if (info_.Has(eVectorInfo::ePlainItems) || disable_server_browsing) {
        shown.editKind = eValueInfo::eEditPlain;
        shown.mask |= eValueInfo::eMaskEditor;
    } else {
        shown.editKind = eValueInfo::eEditInput;
        shown.itemsKind = eValueInfo::eItemsBrowser;
        shown.SetFlag(eValueInfo::eBrowse, true);
        shown.SetFlag(eValueInfo::eEditable, false);
        shown.mask |= eValueInfo::eMaskEditor | eValueInfo::eMaskSource;
    }
    const bool marked = info_.Has(eVectorInfo::eTurn);
    for (int i = 0; i < Size(); ++i) {
        eServer* item = Item(i);
        const uint32_t flags = request.path.flags;
        request.path.flags = marked ? (flags | eName::eItemMark) : (flags & ~uint32_t(eName::eItemMark));
        WithItem(request, NameOf(item), i, [&] {
            // Every item's functions are listed, as calls reach every item.
            if (Subleveled(item) || request.Kind() == eKindFunctionNameList) {
                item->RIX_Handle();
            } else {
                eServer* pointer = item;
                Param("", pointer, &shown);
            }
        });
        request.path.flags = flags;
    }
}

}  // namespace xRix
