#pragma once
// The resource repository: one process-wide map from resource names to the
// storages that hold their bytes. The application mounts disk folders, files
// and ".pak" zip archives under resource roots; a later mount of a name
// replaces the earlier one, or is merged with it by a registered merger.
//
//     xIo::xRepository::Mount("data/", "/", 0);
//     std::unique_ptr<xIo::eStream> s(xIo::GetStream("/set/game.set", xIo::eModeRead, xIo::defaultBufferSize));
//
// Names are resolved against the calling thread's current path: a file that
// is being read can name its neighbours relatively.
#include <map>
#include <memory>

#include "base/string.h"
#include "io/io_api.h"
#include "io/name.h"
#include "io/repository_storage.h"

namespace xIo {

class eStream;

// Opens a resource; the caller deletes the stream. Reading a name that is not
// mounted is an error; writing one creates its file under the resource
// folder. Writing always goes to a disk file: a resource from an archive, a
// merged one or one made of several parts cannot be written.
IO_API eStream* GetStream(const eName<eResourceNameTag>& name, int mode, int bufferSize);

// When set, opening, testing or selecting a resource first mounts the disk
// file its name maps to. False at start.
IO_API void LazyMount(bool lazy);
IO_API bool LazyMount();

}  // namespace xIo

namespace xIo::xRepository {

// A number the application passes with each mount, handed to mount filters
// and file mergers; the repository gives it no meaning of its own.
using FolderType = int;

using eItems = std::map<eName<eResourceNameTag>, std::unique_ptr<eStorage>>;

// Every item: the full resource name of one file and its storage.
IO_API eItems& Items();

// Look-up. Names are resolved with Name first.
IO_API bool Exist(const eName<eResourceNameTag>& name);
// The size recorded for the item; a name that is not mounted is an error.
IO_API int GetSize(const eName<eResourceNameTag>& name);
// The disk file behind a name: the file it was mounted from (empty for an
// archive member or merged content, which lie in no file of their own), the
// disk path of a "//" name, or, unmounted, the name under the resource
// folder.
IO_API eName<eFileNameTag> File(const eName<eResourceNameTag>& name);
// Copies a resource into target; false when source does not exist.
IO_API bool Copy(const eName<eResourceNameTag>& source, const eName<eResourceNameTag>& target);
// Deletes the disk file behind the name and unmounts it.
IO_API void Delete(const eName<eResourceNameTag>& name);

// Resolution: "/..." is absolute, "@/..." is in the profile folder, "//..." a
// disk path, anything else is relative to this thread's current path. A name
// that climbs above its root with ".." is an error.
IO_API eName<eResourceNameTag> Name(const eName<eResourceNameTag>& name);

// This thread's current path. Every PushPath is matched by a PopPath; the
// bottom entry, the empty path, is never popped.
IO_API void PushPath(const eName<eResourceNameTag>& name);
IO_API void PopPath();
IO_API const eName<eResourceNameTag>& CurrentPath();

// Mounting. Roots are used as given, without resolution.
// A disk file or folder at root; a folder mounts every file below it.
IO_API void Mount(const eName<eFileNameTag>& path, const eName<eResourceNameTag>& root, FolderType type);
// The members of a zip archive into the folder of root.
IO_API void MountZip(const eName<eFileNameTag>& archive, const eName<eResourceNameTag>& root, FolderType type);
// Every item whose resolved name begins with root leaves the map.
IO_API void Unmount(const eName<eResourceNameTag>& root);
// Moves an item to newName; a name that is not mounted is an error.
IO_API void Remap(const eName<eResourceNameTag>& name, const eName<eResourceNameTag>& newName, FolderType type);
// Deletes every item, every file merger and every mount filter.
IO_API void Clear();

// Decides whether a folder, or an archive member, is mounted.
class IO_API IMountFilter {
public:
    virtual ~IMountFilter();
    virtual bool Accept(const eName<eResourceNameTag>& name, FolderType type) = 0;
};

// Merges a resource mounted again with the one already mounted.
class IO_API IFileMerger {
public:
    virtual ~IFileMerger();
    // Whether OnFileNames is to be called before NeedFileMerge.
    virtual bool WantsFileNames() = 0;
    virtual void OnFileNames(const char* mountedFile, const char* newFile);
    // Whether this merger merges the name; context is handed to MergeFiles.
    virtual bool NeedFileMerge(const eName<eResourceNameTag>& name, FolderType type, void** context) = 0;
    // The merged content. The repository keeps a copy of it; the stream stays
    // the merger's.
    virtual eStream* MergeFiles(eStream* mounted, eStream* added, void* context) = 0;
};

// Told of every item that is mounted.
class IO_API eMountHandler {
public:
    virtual ~eMountHandler();
    virtual void OnMount(const eName<eResourceNameTag>& name);
};

using eFileNameExtractor = eName<eFileNameTag> (*)(const eName<eFileNameTag>&);
using eGetStreamCallback = void (*)(const eName<eResourceNameTag>&);

// The repository owns registered filters and mergers.
IO_API void RegisterMountFilter(IMountFilter* filter);
IO_API void RegisterFileMerger(IFileMerger* merger);

// Stacks of handlers; a pop removes the top whatever its argument.
IO_API void PushMountHandler(eMountHandler* handler);
IO_API void PopMountHandler(eMountHandler* handler);
IO_API eMountHandler* MountHandler();
IO_API void PushFileNameExtractor(eFileNameExtractor extractor);
IO_API void PopFileNameExtractor(eFileNameExtractor extractor);
IO_API eFileNameExtractor FileNameExtractor();
IO_API void PushGetStreamCallback(eGetStreamCallback callback);
IO_API void PopGetStreamCallback(eGetStreamCallback callback);
IO_API eGetStreamCallback GetStreamCallback();

// Extensions (with the '.') and folder names that mounting passes over,
// compared exactly with the lower-cased extension or folder name. Empty at
// start; the application fills them.
using eSkipItems = strings;
IO_API extern eSkipItems skip_exts;
IO_API extern eSkipItems skip_folders;
// The extension of archives mounted as folders: ".pak".
IO_API extern const string pak_ext;

// A walk over the items below a folder whose names end with a mask (a plain
// ending, not a wildcard pattern), in name order, at any depth.
//
//     for (xIo::xRepository::eSelect s("/interface/", ".set"); s.Valid(); s.Next())
//         Load(s.Name());
class IO_API eSelect {
public:
    eSelect(const eName<eResourceNameTag>& folder, const eName<eResourceNameTag>& mask);

    bool Valid() const { return valid_; }
    // Nothing matched at all.
    bool Empty() const { return empty_; }
    // The current item's name; empty once the walk has ended.
    const eName<eResourceNameTag>& Name() const { return name_; }
    eItems::iterator Iterator() const { return position_; }
    void Next();

private:
    // Moves to the first match from position_ on.
    void Find();

    string prefix_;
    string mask_;
    eName<eResourceNameTag> name_;
    eItems::iterator position_;
    bool valid_ = false;
    bool empty_ = true;
};

}  // namespace xIo::xRepository
