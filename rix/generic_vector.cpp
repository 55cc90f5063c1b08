// Generic vectors: the item list, look-up by name and the default item
// operations.
#include "rix/generic_vector.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

namespace xRix {

bool disable_server_browsing = false;

namespace {

// Whether one name would be a folder of the other: they agree over the
// shorter length and the longer has '/' right after it.
bool FolderClash(const string& a, const string& b)
{
    // "unit" and "unit/guard" clash, "unit" and "units" do not. Names of equal length, equal names
    // included, fail the size test, which also keeps the index of the '/' within the longer name.
    const string& shorter = a.size() < b.size() ? a : b;
    const string& longer = a.size() < b.size() ? b : a;
    return shorter.size() < longer.size() && longer.compare(0, shorter.size(), shorter) == 0 &&
           longer[shorter.size()] == '/';
}

}  // namespace

// Lays the item's fields over the vector's flags: 0 clears the flag, 3 leaves the vector's own,
// other values set it. With eDelete set and eRename clear in bits, a delete field of 0 and a
// rename field of 1 give the reverse. Flags outside the table pass through unchanged.
uint16_t eVectorItemInfo::Merged(uint16_t bits) const
{
    struct eField {
        int shift;
        uint16_t flag;
    };
    static constexpr eField fields[] = {
        {eFieldLevels, eVectorInfo::eLevels},         {eFieldRename, eVectorInfo::eRename},
        {eFieldDelete, eVectorInfo::eDelete},         {eFieldAdd, eVectorInfo::eAdd},
        {eFieldAddOffered, eVectorInfo::eAddOffered}, {eFieldTurn, eVectorInfo::eTurn},
        {eFieldCapability, eVectorInfo::eCapability}, {eFieldMove, eVectorInfo::eMove},
    };
    for (const eField& field : fields) {
        const uint32_t value = Field(field.shift);
        if (value == 0)
            bits = uint16_t(bits & ~field.flag);
        else if (value != 3)
            bits = uint16_t(bits | field.flag);
    }
    return bits;
}

eGenericVector::~eGenericVector() = default;

const char* eGenericVector::RIX_Name() const
{
    return "generic vector";
}

void eGenericVector::RIX_Export(string* text, const eValueInfo& info)
{
    eServer::RIX_Export(text, info);
}

void eGenericVector::Item_Info(const eServer*, eVectorItemInfo& info) const
{
    // The signature comes first because the paste test uses it. This only clears eNoPaste, so text
    // that does not match leaves the flag as the caller had it.
    info.signature = CopyPasteSignature();
    if (PasteData(info.pasteText, info.signature))
        info.flags &= ~eVectorItemInfo::eNoPaste;
}

bool eGenericVector::Item_Name(eServer*, const string&) const
{
    return false;
}

void eGenericVector::Item_Delete(eServer* item)
{
    // Fits items made with new; a vector whose items are held otherwise must override this.
    delete item;
}

// The default setter stores nothing and the getter answers on, so a class that keeps the state has
// to override both. The same holds for the Item_Minimize and Item_Changed pairs.
void eGenericVector::Item_Turn(eServer*, bool) {}

bool eGenericVector::Item_Turn(const eServer*) const
{
    return true;
}

void eGenericVector::Item_Minimize(eServer*, bool) {}

bool eGenericVector::Item_Minimize(const eServer*) const
{
    return false;
}

void eGenericVector::Item_Changed(eServer*, bool) {}

// Answering false makes HandleItems mark the whole vector instead when a property of an item is
// set.
bool eGenericVector::Item_Changed(const eServer*) const
{
    return false;
}

const char* eGenericVector::CopyPasteSignature() const
{
    return nullptr;
}

const char* eGenericVector::GetPasteData(const char* text) const
{
    return PasteData(text, CopyPasteSignature());
}

const char* eGenericVector::Item_Browser() const
{
    return "input";
}

int eGenericVector::Item_Find(const string& name) const
{
    // With duplicate names the lowest index wins. A vector without a list has size 0, so items_ is
    // not dereferenced.
    for (int i = 0; i < Size(); ++i)
        if (NameOf((*items_)[size_t(i)]) == name)
            return i;
    return -1;
}

eServer* eGenericVector::Item_Get(const string& name, bool* created)
{
    if (created)
        *created = false;
    if (Named()) {
        // The item the name finds, as the vector compares names.
        const int found = Item_Find(name);
        // A found of -1 equals no index, so the loop then runs through every item. With an item
        // "a/b", asking for "a" with created given returns null; without created the clash is not
        // tested and a new "a" is appended.
        int index = 0;
        for (eServer* item : Items()) {
            if (index++ == found)
                return item;
            if (created && FolderClash(name, NameOf(item)))
                return nullptr;
        }
    }
    eServer* item = Item_New(name);
    if (!item)
        return nullptr;
    // New items go at the end; HandleEdit counts on it when it reports the index as Size() - 1.
    Items().push_back(item);
    if (created)
        *created = true;
    return item;
}

eServer* eGenericVector::Item_Create(const string& kind)
{
    if (Named() && Item_Find(kind) >= 0)
        return nullptr;
    eServer* item = Item_New(kind);
    if (item)
        Items().push_back(item);
    return item;
}

// An index into this list holds only until the items change: of a, b and c with b in use, a and c
// remain, and index 1 means c.
strings eGenericVector::OfferedNames() const
{
    strings names;
    Item_GetList(names);
    if (Named())
        std::erase_if(names, [&](const string& name) { return Item_Find(name) >= 0; });
    return names;
}

void eGenericVector::Item_GetList(strings&) const {}

void eGenericVector::Item_OnMenu(eServer*) {}

bool eGenericVector::Item_Load(eServer*, xIo::xSdl::eReader&)
{
    return false;
}

eServer* eGenericVector::Item(int index) const
{
    // Negative indexes are caught before the cast to size_t would make them huge. Without a list
    // every index throws.
    if (index < 0 || index >= Size())
        throw std::out_of_range("invalid vector<T> subscript");
    return (*items_)[size_t(index)];
}

void eGenericVector::Clear()
{
    if (items_) {
        // Taken out first: an Item_Delete that looks at the list sees it
        // without the items being deleted.
        eItems items;
        items.swap(*items_);
        for (eServer* item : items)
            Item_Delete(item);
    }
    // Cleared last, so a mark set during the Item_Delete calls goes too; this happens even when
    // there is no list.
    info_.Clear(eVectorInfo::eChanged);
}

bool eGenericVector::Subleveled(const eServer* item) const
{
    eVectorItemInfo info;
    Item_Info(item, info);
    const uint32_t levels = info.Field(eVectorItemInfo::eFieldLevels);
    // 3 defers to the vector's eLevels flag, 0 means no level, and any other value means a level
    // whatever the vector says.
    return levels == 3 ? info_.Has(eVectorInfo::eLevels) : levels != 0;
}

eGenericVector::eItems& eGenericVector::Items()
{
    // Only a derived class that gave the vector its list asks for it.
    assert(items_);
    return *items_;
}

const eGenericVector::eItems& eGenericVector::Items() const
{
    return const_cast<eGenericVector*>(this)->Items();
}

string eGenericVector::NameOf(const eServer* item) const
{
    string name;
    Item_GetName(name, item);
    return name;
}

}  // namespace xRix
