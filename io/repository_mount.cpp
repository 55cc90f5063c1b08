// Mounting disk files, folders and archives, and the items they make.
#include "base/debug.h"
#include "base/format.h"
#include "io/archive_container.h"
#include "io/file_cache_names.h"
#include "io/file_cache_queue.h"
#include "io/file_cache_storage.h"
#include "io/repository_items.h"
#include "io/storage_zip.h"
#include "io/stream.h"
#include "io/system.h"

namespace xIo::xRepository {
namespace {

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
        if (!merger->Accept(name, type, &context))
            continue;
        std::unique_ptr<eStream> mounted(item->second->GetStream(1, 0x8000));
        std::unique_ptr<eStream> added(storage->GetStream(1, 0x8000));
        if (eStream* merged = merger->Merge(mounted.get(), added.get(), context)) {
            merged->Reset();
            item->second = std::make_unique<MemoryStreamStorage>(name, *merged);
            return false;
        }
        break;
    }
    item->second = std::move(storage);
    return true;
}

void MountFile(const eName<eFileNameTag>& file, const eName<eResourceNameTag>& name, int32_t size,
               FolderType type)
{
    string extension = GetItem(file, eItemExtension);
    if (Holds(skip_exts, extension))
        return;
    if (extension == pak_ext) {
        MountZip(file, name, type);
    } else if (xFileCache::IsCacheable(file)) {
        auto storage = std::make_unique<FileCacheStorage>(file, size);
        xFileCache::Queue(storage.get());
        AddItem(std::move(storage), name, type);
    } else {
        AddItem(std::make_unique<eFileStorage>(file, size), name, type);
    }
}

// Both folders end with '/'.
void MountFolder(const eName<eFileNameTag>& folder, const eName<eResourceNameTag>& root, FolderType type)
{
    if (!Accepted(root, type))
        return;
    for (xSystem::eSearch entry(folder, "*.*"); entry.Valid(); entry.Next()) {
        string name = eName<eFileNameTag>(entry.Name());
        eName<eFileNameTag> file = folder / eName<eFileNameTag>(name);
        eName<eResourceNameTag> item = root / eName<eResourceNameTag>(name);
        if (entry.IsFile())
            MountFile(file, item, int32_t(entry.Size()), type);
        else if (entry.IsSubfolder() && !Holds(skip_folders, name))
            MountFolder(eName<eFileNameTag>(file + "/"), eName<eResourceNameTag>(item + "/"), type);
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
            xDebug::Warning(0, "repository", 161,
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
        xDebug::Warning(0, "repository", 286, format("[WARNING] Source %1% don`t mounted.") % path);
        return;
    }
    if (found.IsFile()) {
        MountFile(eName<eFileNameTag>(disk), root, int32_t(found.Size()), type);
    } else if (found.IsSubfolder()) {
        string folder = root;
        if (folder.empty() || folder.back() != '/')
            folder += '/';
        MountFolder(eName<eFileNameTag>(disk + "/"), eName<eResourceNameTag>(folder), type);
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

    eName<eResourceNameTag> folder(GetItem(root, eItemFolder));
    for (const eZipContainer::eMember& member : container->Members()) {
        eName<eResourceNameTag> name(member.name);
        if (name.empty() || name.back() == '/' || Holds(skip_exts, GetItem(name, eItemExtension)))
            continue;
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
        xDebug::Error("repository", 296, format("%1%: item not found") % name);
    // Moving the storage is the same as a copy and a delete, and serves
    // storages that cannot be duplicated as well.
    std::unique_ptr<eStorage> storage = std::move(item->second);
    items.erase(item);
    AddItem(std::move(storage), newName, type);
}

}  // namespace xIo::xRepository
