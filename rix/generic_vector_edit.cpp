// A generic vector's answers to the editor's item operations: delete, add,
// rename, copy and paste, move, turn, minimize, the single info and menus.
#include <utility>

#include "rix/generic_vector.h"
#include "rix/internal/item_walk.h"
#include "rix/menu.h"
#include "rix/vector_request.h"

namespace xRix {

using namespace xRequest;
using namespace xInternal;

namespace {

// What the editor may do with the vector itself, or with one item of it.
void AnswerInfo(const eGenericVector& vector, eVectorGetSingleInfo& request, const eServer* item)
{
    // A copy of the vector's flags, so what is cleared or merged below does not touch the vector.
    request.info = vector.VectorInfo();
    request.browser = vector.Item_Browser();
    if (!item) {
        // These three act on an item, so they are not offered when the request addresses the
        // vector itself.
        request.info.Clear(eVectorInfo::eRename | eVectorInfo::eDelete | eVectorInfo::eMove);
        request.signature = vector.CopyPasteSignature();
        // The clipboard text serves as the answer as well: left in place it can be pasted, emptied
        // it can't.
        if (!vector.GetPasteData(request.clipboard.c_str()))
            request.clipboard.clear();
    } else {
        eVectorItemInfo itemInfo;
        // Points into the request's own string, so the clipboard may be cleared only after
        // Item_Info has read it.
        itemInfo.pasteText = request.clipboard.c_str();
        vector.Item_Info(item, itemInfo);
        request.info.Assign(itemInfo.Merged(request.info.Bits()));
        // Set after Assign, so that the merged bits do not decide this flag.
        request.info.Set(eVectorInfo::eItemAnswer);
        request.signature = itemInfo.signature;
        if (itemInfo.flags & eVectorItemInfo::eNoPaste)
            request.clipboard.clear();
    }
    request.SetDone();
}

}  // namespace

// A case that breaks has changed the list or an item, and gets the change mark and the answer at
// the end. A case that returns either answers by its own means or leaves the request undone, which
// is how a refusal shows.
void eGenericVector::HandleEdit(eRequestSingle& request)
{
    const eAddress address = Address(*this, request);
    if (address.aim == eNotHere || address.aim == eForwarded)
        return;
    const int index = address.index;
    // Null both for the vector itself and for a new item, hence the test in the cases that need an
    // existing one.
    eServer* item = address.aim == eAtItem ? Item(index) : nullptr;
    // The target's element for the item, when it addresses one.
    eName::eElement* element = address.aim == eAtVector ? nullptr : &request.target.elements.back();
    switch (request.Kind()) {
    case eKindVectorDelete:
        if (!item)
            return;
        // Out of the list first, so Item_Delete never sees the item still listed.
        Items().erase(Items().begin() + index);
        Item_Delete(item);
        break;
    case eKindVectorAdd: {
        if (!element)
            return;
        eServer* added = nullptr;
        // A type from 0 up counts in OfferedNames: with a and c offered, 1 makes c and 2 is
        // refused. A negative type takes the name from the target instead.
        if (const int32_t type = static_cast<eVectorAdd&>(request).type; type >= 0) {
            const strings kinds = OfferedNames();
            if (size_t(type) >= kinds.size() || !(added = Item_Create(kinds[size_t(type)])))
                return;
            element->name = NameOf(added);
        } else {
            bool created = false;
            added = Item_Get(element->name, &created);
            // An item that exists already or a folder clash leaves created false, so neither
            // passes for an addition.
            if (!created)
                return;
        }
        Item_Changed(added, true);
        element->index = Size() - 1;
        break;
    }
    case eKindVectorRename: {
        const string& newName = static_cast<eVectorRename&>(request).newName;
        // The name check must precede Item_Name, which does the renaming. In a named vector the
        // item's present name counts as taken too.
        if (!item || (Named() && Item_Find(newName) >= 0) || !Item_Name(item, newName))
            return;
        Item_Changed(item, true);
        element->name = newName;
        break;
    }
    case eKindVectorCopyPaste:
        // A stream means paste, which needs no item; copying does. The return leaves the change
        // mark and the answer to Paste and Copy.
        if (static_cast<eVectorCopyPaste&>(request).stream)
            Paste(request);
        else if (item)
            Copy(request, index);
        return;
    case eKindVectorMove: {
        // The ends do not wrap: of three items, index 2 towards the end gives 3 and index 0
        // towards the start gives -1, both refused.
        const int other = static_cast<eVectorMove&>(request).towardsEnd ? index + 1 : index - 1;
        if (!item || other < 0 || other >= Size())
            return;
        std::swap(Items()[size_t(index)], Items()[size_t(other)]);
        // The target follows the item to its new place, so the requester can go on addressing it.
        element->index = other;
        break;
    }
    case eKindVectorTurn:
        if (!item)
            return;
        Item_Turn(item, static_cast<eVectorSwitch&>(request).on);
        break;
    case eKindVectorMinimize:
        if (!item)
            return;
        Item_Minimize(item, static_cast<eVectorSwitch&>(request).on);
        // Answered here to skip SetChanged: minimizing, unlike turning, does not count as a change
        // of the vector.
        request.SetDone();
        return;
    case eKindVectorGetSingleInfo:
        if (address.aim != eAtNewItem)
            AnswerInfo(*this, static_cast<eVectorGetSingleInfo&>(request), item);
        return;
    case eKindMenuCommand:
    case eKindMenuItems:
        // Runs inside the item's level; whether the request gets done is up to Item_OnMenu.
        if (item)
            WithItem(request, NameOf(item), index, [&] { Item_OnMenu(item); });
        return;
    default:
        return;
    }
    SetChanged();
    request.SetDone();
}

}  // namespace xRix
