// Mounting disk files, folders and archives, and the items they make.
#include <algorithm>
#include <map>
#include <vector>

#include "base/debug.h"
#include "base/format.h"
#include "io/internal/archive_container.h"
#include "io/internal/file_cache_names.h"
#include "io/internal/file_cache_queue.h"
#include "io/file_cache_storage.h"
#include "io/internal/repository_items.h"
#include "io/storage_zip.h"
#include "io/stream.h"
#include "io/system.h"

namespace {

// Where this file reports from.
constexpr char kFile[] = "repository";
constexpr xDebug::eWhere kPartBeforeWhole{kFile, 161};
constexpr xDebug::eWhere kSourceMissing{kFile, 286};
constexpr xDebug::eWhere kItemNotFound{kFile, 296};

}  // namespace

namespace xIo::xRepository {
namespace {

// A drive form of a normalized name ("c:/x", "c:x"): a letter and a colon.
bool NamesDrive(const string& name)
{
    return name.size() >= 2 && name[1] == ':' && name[0] >= 'a' && name[0] <= 'z';
}

void Notify(const eName<eResourceNameTag>& name)
{
    if (eMountHandler* handler = MountHandler())
        handler->OnMount(name);
}

// A later mount of a mounted name: the first merger that accepts the name
// merges both; without one the later mount wins. False when it was merged.
bool Remount(eItems::iterator item, std::unique_ptr<eStorage> storage, FolderType type)
{
    const eName<eResourceNameTag>& name = item->first;
    for (const auto& merger : FileMergers()) {
        if (merger->WantsFileNames())
            merger->OnFileNames(item->second->FileName(eName<eFileNameTag>()).c_str(),
                                storage->FileName(eName<eFileNameTag>()).c_str());
        void* context = nullptr;
        if (!merger->NeedFileMerge(name, type, &context))
            continue;
        std::unique_ptr<eStream> mounted(item->second->GetStream(eModeRead, defaultBufferSize));
        std::unique_ptr<eStream> added(storage->GetStream(eModeRead, defaultBufferSize));
        if (eStream* merged = merger->MergeFiles(mounted.get(), added.get(), context)) {
            merged->Reset();
            item->second = std::make_unique<MemoryStreamStorage>(name, *merged);
            return false;
        }
        break;
    }
    item->second = std::move(storage);
    return true;
}

void MountFile(const eName<eFileNameTag>& file, const string& spelled, const eName<eResourceNameTag>& name,
               int32_t size, FolderType type)
{
    string extension = GetItem(file, eItemExtension);
    if (Holds(skip_exts, extension))
        return;
    if (extension == pak_ext) {
        MountZip(file, name, type);
    } else if (xFileCache::IsCacheable(file)) {
        auto storage = std::make_unique<FileCacheStorage>(file, spelled, size);
        xFileCache::Queue(storage.get());
        AddItem(std::move(storage), name, type);
    } else {
        AddItem(std::make_unique<eFileStorage>(file, spelled, size), name, type);
    }
}

// One entry of a disk folder.
struct eEntry {
    string name;  // as the disk spells it
    bool file;
    int32_t size;
};

// The files and sub-folders of a disk folder in the order of their names as
// the disk spells them.
std::vector<eEntry> Entries(const string& spelled)
{
    std::vector<eEntry> entries;
    for (xSystem::eSearch entry(spelled, "*.*"); entry.Valid(); entry.Next())
        if (entry.IsFile() || entry.IsSubfolder())
            entries.push_back({entry.Name(), entry.IsFile(), int32_t(entry.Size())});
    std::sort(entries.begin(), entries.end(), [](const eEntry& a, const eEntry& b) { return a.name < b.name; });
    return entries;
}

// The disk file that gave each item of one mount, as the disk spells it.
using eClaims = std::map<eName<eResourceNameTag>, string>;

// folder and root end with '/'; spelled is folder as the disk spells it.
// Sub-folders whose names differ only in case are mounted into one folder;
// of files whose names do, the first in name order is mounted.
void MountFolder(const eName<eFileNameTag>& folder, const string& spelled, const eName<eResourceNameTag>& root,
                 FolderType type, eClaims& claims)
{
    if (!Accepted(root, type))
        return;
    for (const eEntry& entry : Entries(spelled)) {
        string name = eName<eFileNameTag>(entry.name);
        eName<eFileNameTag> file = folder / eName<eFileNameTag>(name);
        eName<eResourceNameTag> item = root / eName<eResourceNameTag>(name);
        string disk = spelled + entry.name;
        if (!entry.file) {
            if (!Holds(skip_folders, name))
                MountFolder(eName<eFileNameTag>(file + "/"), disk + "/", eName<eResourceNameTag>(item + "/"), type,
                            claims);
            continue;
        }
        auto [claim, first] = claims.emplace(item, disk);
        if (!first) {
            xDebug::Warning(0, {kFile, __LINE__},
                            format("%1% is not mounted: %2% has the same name but for letter case") % disk %
                                claim->second);
            continue;
        }
        MountFile(file, disk, item, entry.size, type);
    }
}

}  // namespace

eStorage* AddItem(std::unique_ptr<eStorage> storage, const eName<eResourceNameTag>& name, FolderType type)
{
    eItems& items = Items();
    string title = GetItem(name, eItemTitle);
    if (!title.empty() && title.back() == '+') {
        title.pop_back();
        eName<eResourceNameTag> whole(GetItem(name, eItemFolder) + title + GetItem(name, eItemExtension));
        auto item = items.find(whole);
        if (item == items.end()) {
            xDebug::Warning(0, kPartBeforeWhole,
                            format("Using multi-part before 1st resource mount - '%1%'. Content loss is possible.") %
                                storage->Dump());
            return AddItem(std::move(storage), whole, type);
        }
        eStorage* part = item->second->Next(storage.release());
        Notify(name);
        return part;
    }

    eStorage* held = storage.get();
    auto item = items.find(name);
    if (item == items.end())
        items.emplace(name, std::move(storage));
    else if (!Remount(item, std::move(storage), type))
        held = nullptr;
    Notify(name);
    return held;
}

void Mount(const eName<eFileNameTag>& path, const eName<eResourceNameTag>& root, FolderType type)
{
    string disk = path;
    if (!disk.empty() && disk.back() == '/')
        disk.pop_back();
    xSystem::eFind found(disk);
    if (!found.Valid()) {
        xDebug::Warning(0, kSourceMissing, format("[WARNING] Source %1% don`t mounted.") % path);
        return;
    }
    const string spelled = xPlatform::ResolvePath(disk);
    if (found.IsFile()) {
        MountFile(eName<eFileNameTag>(disk), spelled, root, int32_t(found.Size()), type);
    } else if (found.IsSubfolder()) {
        string folder = root;
        if (folder.empty() || folder.back() != '/')
            folder += '/';
        eClaims claims;
        MountFolder(eName<eFileNameTag>(disk + "/"), spelled + "/", eName<eResourceNameTag>(folder), type, claims);
    }
}

void MountZip(const eName<eFileNameTag>& archive, const eName<eResourceNameTag>& root, FolderType type)
{
    eZipContainer* container = eZipContainer::Open(archive);
    if (!container)
        return;
    // The container's own reference goes at the end, whatever happens.
    struct eRelease {
        eZipContainer* container;
        ~eRelease() { container->Release(); }
    } release{container};

    std::vector<eZipContainer::eMember> members;
    if (!container->Members(&members))
        return;
    eName<eResourceNameTag> folder(GetItem(root, eItemFolder));
    for (const eZipContainer::eMember& member : members) {
        eName<eResourceNameTag> name(member.name);
        if (name.empty() || name.back() == '/' || Holds(skip_exts, GetItem(name, eItemExtension)))
            continue;
        // A member names an item inside the mount folder: not a disk path
        // (a network or drive form), not an absolute name, no ".." above
        // the folder.
        if (name.front() == '/' || NamesDrive(name) || ClimbsAboveRoot(name)) {
            container->PassOver(member.name, "its name leads outside the folder it is mounted in");
            continue;
        }
        eName<eResourceNameTag> item = folder / name;
        if (!Accepted(item, type))
            continue;
        auto storage = std::make_unique<eZipStorage>(container, member.place.directoryPosition,
                                                     member.place.fileNumber, name, member.size);
        if (xFileCache::IsCacheable(name))
            xFileCache::Queue(storage.get());
        AddItem(std::move(storage), item, type);
    }
}

void Unmount(const eName<eResourceNameTag>& root)
{
    for (eSelect select(root, eName<eResourceNameTag>()); select.Valid();) {
        eItems::iterator item = select.Iterator();
        select.Next();
        Items().erase(item);
    }
}

void Remap(const eName<eResourceNameTag>& name, const eName<eResourceNameTag>& newName, FolderType type)
{
    eItems& items = Items();
    auto item = items.find(name);
    if (item == items.end())
        xDebug::Error(kItemNotFound, format("%1%: item not found") % name);
    // Moving the storage is the same as a copy and a delete, and serves
    // storages that cannot be duplicated as well.
    std::unique_ptr<eStorage> storage = std::move(item->second);
    items.erase(item);
    AddItem(std::move(storage), newName, type);
}

}  // namespace xIo::xRepository
