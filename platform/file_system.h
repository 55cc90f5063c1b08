#pragma once
// Folders and files on disk. Names are matched without regard to the case of
// ASCII letters: the engine lower-cases its names, the disk keeps its own
// spelling. Nothing here follows a symbolic link when walking folders.
#include <cstdint>
#include <string>

#include "platform/platform_api.h"

// The last write time of a file: 100-nanosecond intervals since 1601-01-01
// (UTC) in two 32-bit halves.
struct FILETIME {
    uint32_t dwLowDateTime = 0;
    uint32_t dwHighDateTime = 0;
};

namespace xPlatform {

// One entry of a folder as the disk gives it.
struct eDirEntry {
    std::string name;
    bool folder = false;  // a real folder, not a link to one
    bool link = false;    // a symbolic link (to anything)
    uint64_t size = 0;
    FILETIME modified;
};

// The entries of one folder whose names match a mask. "*" and "?" are
// wildcards, letters match either case and "*.*" lists every name. A mask
// without wildcards names one entry.
class PLATFORM_API eDirSearch {
public:
    eDirSearch() = default;
    ~eDirSearch();
    eDirSearch(const eDirSearch&) = delete;
    eDirSearch& operator=(const eDirSearch&) = delete;

    // folderAndMask is the folder (with its trailing '/') followed by the mask.
    bool Begin(const std::string& folderAndMask);
    bool Next();
    void End();
    bool Valid() const { return valid_; }
    const eDirEntry& Entry() const { return entry_; }

private:
    bool Fill(const char* name);

    void* dir_ = nullptr;
    std::string folder_;  // on-disk spelling, ending with '/' unless empty
    std::string mask_;
    bool valid_ = false;
    eDirEntry entry_;
};

// The on-disk spelling of a path: every component that exists is matched
// without regard to case; the components from the first missing one on are
// kept as given (so that new files get the name the caller gives them).
PLATFORM_API std::string ResolvePath(const std::string& path);

// Whether the path exists (a link counts as itself).
PLATFORM_API bool PathExists(const std::string& path);
PLATFORM_API bool IsFolder(const std::string& path);
PLATFORM_API bool IsLink(const std::string& path);

// The access test: 0 existence, 2 write, 4 read, 6 read and write.
PLATFORM_API bool Access(const std::string& path, int mode);

// Moves a file or folder, replacing an existing file at to. The moved file
// reaches the disk before it takes the new name, and the new name reaches the
// disk before this returns.
PLATFORM_API bool MoveFile(const std::string& from, const std::string& to);

// Copies a file over to. The copy is written under a temporary name and
// renamed, so a failed copy leaves an existing to as it was. A link is copied
// as a link when followLinks is false.
PLATFORM_API bool CopyFile(const std::string& from, const std::string& to, bool followLinks);

// Removes a file or a link (never what a link points to).
PLATFORM_API bool RemoveFile(const std::string& path);
// Removes an empty folder.
PLATFORM_API bool RemoveFolder(const std::string& path);

enum class eMakeFolder { created, exists, failed };
PLATFORM_API eMakeFolder MakeFolder(const std::string& path);

}  // namespace xPlatform
