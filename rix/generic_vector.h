#pragma once
// A server whose items are servers, kept in order. It answers the property
// requests for its items and the vector requests (rix/vector_request.h) with
// which an editor adds, deletes, renames, moves, turns off, minimizes,
// copies and pastes them. Derived classes shape the items through the
// Item_ operations; rix/vector_templates.h gives them storage and names.
//
//     class eUnits : public xRix::eNamedVector<eUnit> {};
//     eUnits units;
//     units.Item_Get("guard");                  // found or made
//     xRix::xService::Store(&units, writer);    // one block per item
#include <vector>

#include "base/string.h"
#include "rix/rix_api.h"
#include "io/sdl_fwd.h"
#include "rix/server.h"
#include "rix/vector_info.h"

namespace xRix {

namespace xRequest {
class eRequest;
class eRequestSingle;
}  // namespace xRequest

// When set, value listings show items as plain entries, never as servers to
// browse. False at start.
RIX_API extern bool disable_server_browsing;

// The clipboard text's rest after "[RIXV]->" and the signature; null when
// either is null or the text does not carry that signature.
RIX_API const char* PasteData(const char* text, const char* signature);

class RIX_API eGenericVector : public eServer {
public:
    using eItems = std::vector<eServer*>;

    // No item list, every flag clear.
    eGenericVector() = default;
    // Shares the other's item list and copies its flags.
    eGenericVector(const eGenericVector&) = default;
    eGenericVector& operator=(const eGenericVector&) = default;
    ~eGenericVector() override;

    const char* RIX_Name() const override;
    void RIX_Handle() override;
    void RIX_Export(string* text, const eValueInfo& info) override;

    // What the item changes of the flags; by default the signature, and
    // pasting allowed when the info's text carries it.
    virtual void Item_Info(const eServer* item, eVectorItemInfo& info) const;
    virtual void Item_GetName(string& name, const eServer* item) const = 0;
    // Renames; false when the item keeps its name.
    virtual bool Item_Name(eServer* item, const string& name) const;
    // Deletes the item object (it is no longer in the list).
    virtual void Item_Delete(eServer* item);
    // A new item, not yet in the list; null when none can be made.
    virtual eServer* Item_New(const string& name) = 0;
    virtual void Item_Turn(eServer* item, bool on);
    virtual bool Item_Turn(const eServer* item) const;
    virtual void Item_Minimize(eServer* item, bool on);
    virtual bool Item_Minimize(const eServer* item) const;
    virtual void Item_Changed(eServer* item, bool on);
    virtual bool Item_Changed(const eServer* item) const;
    // The signature of the items' clipboard text; null: items are not copied.
    virtual const char* CopyPasteSignature() const;
    virtual const char* GetPasteData(const char* text) const;
    // The browser that shows an item: "input".
    virtual const char* Item_Browser() const;
    // The index of the first item of that name; -1.
    virtual int Item_Find(const string& name) const;
    // With named items the item of that name; otherwise, or when there is
    // none, a new item from Item_New appended. With created given, a name
    // that clashes with a folder of another item's name gives null.
    virtual eServer* Item_Get(const string& name, bool* created = nullptr);
    // The names a new item may take; the kind names of a vector whose items
    // are of several kinds.
    virtual void Item_GetList(strings& names) const;
    // Answers a menu request for the item (rix/menu.h).
    virtual void Item_OnMenu(eServer* item);
    // Loads an item its own way; false leaves it to the stored-text loader.
    virtual bool Item_Load(eServer* item, xIo::xSdl::eReader& reader);

    // A new item of the kind from Item_New, appended; null and nothing added
    // when none of that kind can be made, or when a vector with named items
    // has one of that name already.
    eServer* Item_Create(const string& kind);
    // Item_GetList, less the names in use with named items: what the editor
    // offers, and what a typed add request's index counts in.
    strings OfferedNames() const;

    // The item at an index; outside the list, std::out_of_range.
    eServer* Item(int index) const;
    int Size() const { return items_ ? int(items_->size()) : 0; }
    // Every item through Item_Delete; the list emptied and the changed flag
    // cleared.
    void Clear();
    void SetChanged() { info_.Set(eVectorInfo::eChanged); }
    // Whether the item's properties are walked as a level.
    bool Subleveled(const eServer* item) const;
    eVectorInfo& VectorInfo() { return info_; }
    const eVectorInfo& VectorInfo() const { return info_; }
    eItems& Items();
    const eItems& Items() const;

    // The item's name through Item_GetName.
    string NameOf(const eServer* item) const;
    bool Named() const { return info_.Has(eVectorInfo::eNamed); }

protected:
    // The derived class's list; the vector uses it from then on.
    void SetItems(eItems* items) { items_ = items; }

private:
    // The request kinds, each in its own file of the vector group.
    RIX_LOCAL void HandleItems(xRequest::eRequest& request);
    RIX_LOCAL void HandleEdit(xRequest::eRequestSingle& request);
    RIX_LOCAL void HandleLists(xRequest::eRequestSingle& request);
    RIX_LOCAL void StoreItems();
    // The value, name and function listings over every item.
    RIX_LOCAL void ListItems();
    RIX_LOCAL void Copy(xRequest::eRequestSingle& request, int index);
    RIX_LOCAL void Paste(xRequest::eRequestSingle& request);
    RIX_LOCAL void LoadItem(eServer* item, xIo::xSdl::eReader& reader);

    eItems* items_ = nullptr;
    eVectorInfo info_;
};

}  // namespace xRix
