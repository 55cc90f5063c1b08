// Vectors stored as folders: item files, store, reload and removal of the
// files of removed items.
#include "rix/vector_folder.h"

#include <algorithm>

#include "io/repository.h"
#include "io/sdl_writer.h"
#include "io/system.h"
#include "rix/generic_vector.h"
#include "rix/internal/item_name.h"
#include "rix/service.h"

namespace xRix {

namespace {

// Where the serializer reports a name that is no file inside its folder.
constexpr const char* source = "vector_serialize";
constexpr int storeNameLine = 40;
constexpr int deleteNameLine = 55;
constexpr int reloadNameLine = 100;

}  // namespace

eVectorFolderSerializer::eVectorFolderSerializer() : extension(".set") {}

void eVectorFolderSerializer::Create(eGenericVector* vector)
{
    vector_ = vector;
    Gather(snapshot_);
}

xIo::eName<xIo::eResourceNameTag> eVectorFolderSerializer::ItemFile(const string& name) const
{
    string file = folder;
    if (!name.empty() && (name.front() == '/' || name.front() == '\\')) {
        if (!file.empty() && file.back() == '/')
            file.pop_back();
    } else if (file.empty() || file.back() != '/') {
        file += '/';
    }
    return xIo::eName<xIo::eResourceNameTag>(file + name + extension);
}

void eVectorFolderSerializer::Gather(strings& names) const
{
    names.clear();
    for (const eServer* item : vector_->Items())
        names.push_back(vector_->NameOf(item));
}

void eVectorFolderSerializer::Apply(const strings& names) const
{
    std::vector<const string*> removed;
    for (const string& name : names)
        if (vector_->Item_Find(name) < 0)
            removed.push_back(&name);
    // Every name is checked before the first file goes.
    for (const string* name : removed)
        xInternal::CheckFolderItemName(source, deleteNameLine, *name);
    for (const string* name : removed)
        xIo::xRepository::Delete(ItemFile(*name));
}

void eVectorFolderSerializer::Store(bool changedOnly)
{
    for (const eServer* item : vector_->Items())
        xInternal::CheckFolderItemName(source, storeNameLine, vector_->NameOf(item));
    Apply(snapshot_);
    Gather(snapshot_);
    const char* block = signature.empty() ? "vector_item" : signature.c_str();
    for (eServer* item : vector_->Items()) {
        if (changedOnly && !vector_->Item_Changed(static_cast<const eServer*>(item)))
            continue;
        xIo::xSdl::eWriter writer(ItemFile(vector_->NameOf(item)));
        writer << xIo::xSdl::begb << xIo::xSdl::ident(block) << xIo::xSdl::endl;
        xService::Store(item, writer);
        writer << xIo::xSdl::endb << xIo::xSdl::endl;
    }
    xIo::xSystem::xPath::PurgeEmpty(xIo::xRepository::File(xIo::eName<xIo::eResourceNameTag>(folder)));
    xService::ResetChanges(vector_);
}

void eVectorFolderSerializer::Reload(const xIo::eName<xIo::eResourceNameTag>& name)
{
    xInternal::CheckFolderItemName(source, reloadNameLine, name);
    const xIo::eName<xIo::eResourceNameTag> file = ItemFile(name);
    // The item stored in that file, whatever the case of its name.
    auto& items = vector_->Items();
    auto stored = std::find_if(items.begin(), items.end(),
                               [&](const eServer* item) { return ItemFile(vector_->NameOf(item)) == file; });
    if (stored != items.end()) {
        eServer* item = *stored;
        items.erase(stored);
        vector_->Item_Delete(item);
    }
    Load(file);
}

}  // namespace xRix
