// The scene's number groups and the set file that defines them.
#include "features/enumerator_groups.h"

#include <algorithm>
#include <cctype>

#include "io/sdl_reader.h"
#include "rix/service.h"

namespace xEntity {

namespace {
// Builds the number groups of a scene from a built-in default and an optional set file, and names
// them in lower case.
const char kSetFile[] = "/set/enumerator.set";
}  // namespace

eEnumeratorGroups::eEnumeratorGroups()
{
    // Added before the file is read, so the unnamed group that enumerators fall back to does not
    // depend on the file.
    Items().push_back(Item_New(""));
    {
        xIo::xSdl::eReader reader(xIo::eName<xIo::eResourceNameTag>(kSetFile), xIo::xSdl::eReader::optional);
        xRix::xService::Load(static_cast<xRix::eGenericVector*>(this), reader);
    }
    // Filled only after loading, since the file can change the ranges.
    for (int i = 0; i < Size(); ++i)
        static_cast<eEnumeratorGroup*>(Item(i))->FillFreeNumbers();
}

eEnumeratorGroups::~eEnumeratorGroups() { Clear(); }

void eEnumeratorGroups::Item_GetName(string& name, const xRix::eServer* item) const
{
    name = static_cast<const eEnumeratorGroup*>(item)->name.str();
}

bool eEnumeratorGroups::Item_Name(xRix::eServer* item, const string& name) const
{
    string lower = name;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF. "Red" and "RED" both become "red".
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    static_cast<eEnumeratorGroup*>(item)->name = lower.empty() ? eTag() : eTag(lower);
    return true;
}

xRix::eServer* eEnumeratorGroups::Item_New(const string& name)
{
    auto* group = new eEnumeratorGroup;
    Item_Name(group, name);
    return group;
}

}  // namespace xEntity
