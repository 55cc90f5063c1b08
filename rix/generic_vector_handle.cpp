// A generic vector's answers: the dispatch of request kinds, the property
// requests that reach its items and the change marks.
#include "io/sdl_reader.h"
#include "rix/generic_vector.h"
#include "rix/internal/item_walk.h"
#include "rix/menu.h"
#include "rix/request.h"
#include "rix/server_ref.h"
#include "rix/service.h"
#include "rix/vector_request.h"

namespace xRix {

using namespace xRequest;
using namespace xInternal;

// Settles what the target means at this vector. With the path at "units", the target "units" is
// the vector, "units/guard" an item or, when not listed, a new one, and "units/guard/hp" is handed
// to guard at once. The last gives eForwarded whether or not guard answered, so callers have
// nothing left to do.
eAddress xInternal::Address(eGenericVector& vector, eRequestSingle& request)
{
    eName& target = request.target;
    const size_t depth = request.path.Size();
    if (target.Size() < depth || !LeadsTowards(request.path, target))
        return {};
    if (target.Size() == depth)
        return {eAtVector, -1};
    eName::eElement& element = target[depth];
    // Written into the request's own target, so callers see the index found. An index already
    // given wins over the name, and without names a negative index stays as it is and means a new
    // item.
    if (element.index < 0 && vector.Named())
        element.index = vector.Item_Find(element.name);
    const bool listed = element.index >= 0 && element.index < vector.Size();
    if (target.Size() == depth + 1)
        return listed ? eAddress{eAtItem, element.index} : eAddress{eAtNewItem, -1};
    if (!listed)
        return {};
    // Copies, because the item handles the same request and vectors inside it write to the same
    // target.
    const string name = element.name;
    const int index = element.index;
    WithItem(request, name, index, [&] { vector.Item(index)->RIX_Handle(); });
    return {eForwarded, index};
}

void eGenericVector::RIX_Handle()
{
    eContext* c = eContext::current;
    // A vector without a list answers nothing; the handlers below may thus use Items(), which
    // asserts that there is one.
    if (!c || !c->request || !items_)
        return;
    c->Close();
    eRequest& request = *c->request;
    if (request.Done())
        return;
    switch (request.Kind()) {
    case eKindStoreAll:
        StoreItems();
        break;
    case eKindValueList:
    case eKindNameList:
    case eKindFunctionNameList:
        ListItems();
        break;
    case eKindVectorMinimizeAll:
    case eKindVectorItemPaths:
    case eKindVectorTurnedOff:
    case eKindVectorMinimized:
    case eKindVectorOfferedNames:
        // The cast is unchecked: a kind may join this group or the next only if its request class
        // derives from eRequestSingle.
        HandleLists(static_cast<eRequestSingle&>(request));
        break;
    case eKindVectorDelete:
    case eKindVectorAdd:
    case eKindVectorRename:
    case eKindVectorCopyPaste:
    case eKindVectorMove:
    case eKindVectorTurn:
    case eKindVectorMinimize:
    case eKindVectorGetSingleInfo:
    case eKindMenuCommand:
    case eKindMenuItems:
        HandleEdit(static_cast<eRequestSingle&>(request));
        break;
    default:
        HandleItems(request);
        break;
    }
}

namespace {

// The requests by path that a property or function of an item answers: the
// item whose element the target names gets them.
bool ForAnItem(uint32_t kind)
{
    switch (kind) {
    case eKindGet:
    case eKindSet:
    case eKindTypeQuery:
    case eKindStorePart:
    case eKindCall:
    case eKindArgList:
    case eKindCallObject:
        return true;
    default:
        return false;
    }
}

}  // namespace

// Serves the kinds that concern the items' properties; a kind matched by no branch is left
// unanswered. Kinds aimed at one item stop once they are done, while setting values and resetting
// changes visit all items.
void eGenericVector::HandleItems(eRequest& request)
{
    const uint32_t kind = request.Kind();
    if (ForAnItem(kind)) {
        const eName& target = *request.Target();
        const size_t depth = request.path.Size();
        // The target has to go deeper than the vector, or target[depth] below would not exist.
        if (target.Size() <= depth || !LeadsTowards(request.path, target))
            return;
        for (int i = 0; i < Size() && !request.Done(); ++i) {
            eServer* item = Item(i);
            const string name = NameOf(item);
            // Both name and index take part in the comparison. An item that matches without
            // answering does not end the search.
            if (Compare({name, i}, target[depth]) != 0)
                continue;
            WithItem(request, name, i, [&] { item->RIX_Handle(); });
            // The mark goes to the item first. If the item does not keep it, as with the default
            // Item_Changed, the vector takes it, so the change is not lost to a later query.
            if (request.Done() && kind == eKindSet) {
                Item_Changed(item, true);
                if (!Item_Changed(static_cast<const eServer*>(item)))
                    SetChanged();
            }
        }
        return;
    }
    if (kind == eKindObjectQuery || kind == eKindLoadOne) {
        auto& single = static_cast<eRequestSingle&>(request);
        const eAddress address = Address(*this, single);
        if (kind == eKindObjectQuery && address.aim == eAtItem) {
            auto& query = static_cast<eObjectQuery&>(single);
            eServer* item = Item(address.index);
            // Descending lets something inside the item answer; otherwise the item itself is the
            // object asked for.
            if (query.descend && Subleveled(item)) {
                WithItem(request, NameOf(item), address.index, [&] { item->RIX_Handle(); });
            } else {
                Pack(item, &query.value);
                query.SetDone();
            }
        } else if (kind == eKindLoadOne && (address.aim == eAtItem || address.aim == eAtNewItem)) {
            // Called without created, so a folder clash does not stop loading, and a name not
            // found in a named vector appends a new item.
            eServer* item = Item_Get(single.target[request.path.Size()].name);
            if (!item)
                return;
            // '#' in the tag turns the item off and '+' minimizes it; a missing sign changes
            // nothing. Both are read before LoadItem, since tag refers to the reader's own state
            // and loading moves the reader on.
            const string& tag = request.reader->Grate().tag;
            if (tag.find('#') != string::npos)
                Item_Turn(item, false);
            if (tag.find('+') != string::npos)
                Item_Minimize(item, true);
            LoadItem(item, *request.reader);
            request.SetDone();
        }
        return;
    }
    if (kind == eKindValueSet) {
        for (int i = 0; i < Size(); ++i)
            if (eServer* item = Item(i); Subleveled(item))
                WithItem(request, NameOf(item), i, [&] { item->RIX_Handle(); });
        // The vector is marked without checking whether any item took a value. The request is not
        // set done here, so it can go on to others.
        SetChanged();
        return;
    }
    if (kind == eKindChangedQuery) {
        auto& query = static_cast<eChangedQuery&>(request);
        // The vector's own mark settles the query without a walk over the items.
        if (info_.Has(eVectorInfo::eChanged)) {
            query.result = true;
            query.SetDone();
            return;
        }
        for (int i = 0; i < Size() && !query.Done(); ++i) {
            eServer* item = Item(i);
            // An item's own mark is tried before its properties are walked, and the loop ends at
            // the first change found. With none, the result is left untouched.
            if (Item_Changed(static_cast<const eServer*>(item))) {
                query.result = true;
                query.SetDone();
            } else if (Subleveled(item)) {
                WithItem(request, NameOf(item), i, [&] { item->RIX_Handle(); });
            }
        }
        return;
    }
    if (kind == eKindResetChanges) {
        info_.Clear(eVectorInfo::eChanged);
        for (int i = 0; i < Size(); ++i) {
            eServer* item = Item(i);
            // Every item loses its mark, but only those walked as levels pass the reset on to what
            // they contain.
            Item_Changed(item, false);
            if (Subleveled(item))
                WithItem(request, NameOf(item), i, [&] { item->RIX_Handle(); });
        }
    }
}

void eGenericVector::LoadItem(eServer* item, xIo::xSdl::eReader& reader)
{
    // The fallback goes on from where the reader stands, so an Item_Load that returns false must
    // not have consumed any of the item's text.
    if (!Item_Load(item, reader))
        xService::Load(item, reader);
}

}  // namespace xRix
