// Vectors stored as folders: loading every item file of the folder.
#include <memory>

#include "base/debug.h"
#include "io/repository.h"
#include "io/sdl_reader.h"
#include "rix/generic_vector.h"
#include "rix/service.h"
#include "rix/vector_folder.h"

namespace xRix {

namespace {

constexpr const char* source = "vector_serialize";
constexpr int signatureLine = 71;

// The folder as a resolved name ending with "/": the selection takes only
// what lies inside it, and item names start after it.
string FolderPrefix(const string& folder)
{
    string prefix = xIo::xRepository::Name(xIo::eName<xIo::eResourceNameTag>(folder));
    if (prefix.empty() || prefix.back() != '/')
        prefix += '/';
    return prefix;
}

}  // namespace

void eVectorFolderSerializer::Load()
{
    vector_->Clear();
    const xIo::eName<xIo::eResourceNameTag> prefix(FolderPrefix(folder));
    // The names first: loading reads through the repository's items.
    strings files;
    for (xIo::xRepository::eSelect s(prefix, xIo::eName<xIo::eResourceNameTag>(extension)); s.Valid(); s.Next())
        files.push_back(s.Name());
    for (const string& file : files)
        Load(xIo::eName<xIo::eResourceNameTag>(file));
    Gather(snapshot_);
}

void eVectorFolderSerializer::Load(const xIo::eName<xIo::eResourceNameTag>& file)
{
    xIo::xSdl::eReader reader(file, 0);
    reader >> xIo::xSdl::begb;
    if (const string block = reader.GetIdent(false); !signature.empty() && block != signature)
        xDebug::Error(source, signatureLine, "Wrong file signature");
    string name = xIo::GetItem(xIo::xRepository::Name(file), xIo::eItemNoExtension);
    xIo::Trim(&name, FolderPrefix(folder));
    // Owned here until it is in the list.
    auto deleter = [this](eServer* item) { vector_->Item_Delete(item); };
    std::unique_ptr<eServer, decltype(deleter)> item(vector_->Item_New(name), deleter);
    if (!item) {
        reader.SkipBlock(true);
    } else {
        xService::Load(item.get(), reader);
        vector_->Item_Changed(item.get(), false);
        vector_->Items().push_back(item.release());
    }
    reader >> xIo::xSdl::endb;
}

}  // namespace xRix
