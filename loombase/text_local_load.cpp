// Reading the ".lng" files into the table.
#include <vector>

#include "io/repository.h"
#include "io/sdl_reader.h"
#include "loombase/internal/text_key.h"
#include "loombase/text_local.h"

using namespace xIo::xSdl;

namespace {

// What a file's keys begin with: its folder below the text folder and its
// name, or the folder alone for a name that begins with '#'.
string FilePrefix(const xIo::eResourceName& name)
{
    string folder = xIo::GetItem(name, xIo::eItemFolder);
    const string& root = xText::xLocal::path;
    if (folder.compare(0, root.size(), root) == 0)
        folder.erase(0, root.size());
    const string title = xIo::GetItem(name, xIo::eItemTitle);
    if (!title.empty() && title[0] == '#') {
        if (!folder.empty() && folder.back() == '/')
            folder.pop_back();
        return folder;
    }
    return folder + title;
}

string Join(const string& prefix, const string& name) { return prefix.empty() ? name : string(prefix + "/" + name); }

// Items and groups, walked with a stack of group keys so that deep nesting
// in a file costs memory, not the call stack.
void ReadItems(eReader& r, const string& filePrefix, xText::xLocal::eItems::eMap& items)
{
    std::vector<string> groups{filePrefix};
    for (;;) {
        if (r.Start()) {
            r.GetToken(lexBlockStart);
            const string key = Join(groups.back(), xText::xInternal::LowerKey(r.GetString().c_str()));
            if (r.Test(lexString)) {
                items[key] = r.GetString();
                r.GetToken(lexBlockEnd);
            } else {
                groups.push_back(key);
            }
        } else if (groups.size() > 1) {
            r.GetToken(lexBlockEnd);
            groups.pop_back();
        } else {
            return;
        }
    }
}

}  // namespace

void xText::xLocal::eItems::Reload()
{
    items_.clear();
    for (xIo::xRepository::eSelect s(path, ".lng"); s.Valid(); s.Next()) {
        eReader r(s.Name(), 0);
        if (r.Test(lexString))
            r.GetString();
        ReadItems(r, FilePrefix(s.Name()), items_);
    }
}
