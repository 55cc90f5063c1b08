// A generic vector's list answers: minimize all, the paths of its items (all,
// turned off, minimized) and the names offered for new items.

#include "rix/generic_vector.h"
#include "rix/internal/item_walk.h"
#include "rix/vector_request.h"

namespace xRix {

using namespace xRequest;
using namespace xInternal;

void eGenericVector::HandleLists(eRequestSingle& request)
{
    const uint32_t kind = request.Kind();
    if (kind == eKindVectorOfferedNames) {
        const eAddress address = Address(*this, request);
        const bool listed = address.aim == eAtVector ||
                            (info_.Has(eVectorInfo::eOfferAlways) && (address.aim == eAtItem || address.aim == eAtNewItem));
        if (listed) {
            *static_cast<eVectorOfferedNames&>(request).names = OfferedNames();
            request.SetDone();
        } else if (address.aim == eAtItem) {
            eServer* item = Item(address.index);
            WithItem(request, NameOf(item), address.index, [&] { item->RIX_Handle(); });
        }
        return;
    }
    // The other lists take every vector at or below the target; a vector
    // above it hands the request on to the item on the way.
    if (!LeadsTowards(request.target, request.path)) {
        if (const eAddress address = Address(*this, request); address.aim == eAtItem) {
            eServer* item = Item(address.index);
            WithItem(request, NameOf(item), address.index, [&] { item->RIX_Handle(); });
        }
        return;
    }
    for (int i = 0; i < Size(); ++i) {
        eServer* item = Item(i);
        const string name = NameOf(item);
        bool listed = false;
        switch (kind) {
        case eKindVectorMinimizeAll:
            Item_Minimize(item, static_cast<eVectorSwitch&>(request).on);
            WithItem(request, name, i, [&] { item->RIX_Handle(); });
            continue;
        case eKindVectorItemPaths:
            listed = true;
            break;
        case eKindVectorTurnedOff:
            listed = !Item_Turn(static_cast<const eServer*>(item));
            break;
        case eKindVectorMinimized:
            listed = Item_Minimize(static_cast<const eServer*>(item));
            break;
        default:
            return;
        }
        if (listed) {
            eName path = request.path;
            path.Push(name, i);
            path.SetOpen(false);
            path.flags = info_.Has(eVectorInfo::eTurn) ? (path.flags | eName::eItemMark)
                                                        : (path.flags & ~uint32_t(eName::eItemMark));
            static_cast<eVectorPaths&>(request).paths->push_back(path);
        }
        if (kind != eKindVectorItemPaths && Subleveled(item))
            WithItem(request, name, i, [&] { item->RIX_Handle(); });
    }
}

}  // namespace xRix
