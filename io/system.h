#pragma once
// Disk operations beside streams: searching folders, access tests, copying,
// moving and deleting files and folder trees. Names are disk names in normal
// form; the disk's own spelling is found without regard to case.
#include <cstdint>
#include <memory>

#include "io/io_api.h"
#include "io/name.h"
#include "platform/file_system.h"

namespace xIo::xSystem {

// The entries of a folder that match a mask ("*.*" lists everything).
class IO_API eSearch {
public:
    eSearch();
    // folder carries its trailing '/'; the mask follows it directly.
    eSearch(const string& folder, const string& mask);
    ~eSearch();
    eSearch(const eSearch&) = delete;
    eSearch& operator=(const eSearch&) = delete;

    bool Begin(const string& folder, const string& mask);
    bool Valid() const;
    bool Next();
    void End();

    // The entry's name as the disk spells it.
    const char* Name() const;
    // The low 32 bits of the entry's size.
    uint32_t Size() const;
    FILETIME ModifyTime() const;
    bool IsFile() const;
    // A folder other than "." and "..".
    bool IsSubfolder() const;
    // A symbolic link; it counts as a file, so walks never enter it.
    bool IsLink() const;

private:
    std::unique_ptr<xPlatform::eDirSearch> search_;
};

// One given name: whether it exists and what it is.
class IO_API eFind : public eSearch {
public:
    explicit eFind(const string& name) : eSearch(name, string()) {}
};

enum eAccessMode : int {
    eAccessExist = 0,
    eAccessWrite = 2,
    eAccessRead = 4,
    eAccessReadWrite = 6,
};

IO_API bool Access(const eName<eFileNameTag>& name, eAccessMode mode);
// Moves a file or folder, replacing an existing file; the result is on disk
// when this returns.
IO_API bool Move(const eName<eFileNameTag>& from, const eName<eFileNameTag>& to);
// Deletes a file, or a folder with all its content.
IO_API bool Delete(const eName<eFileNameTag>& name);

namespace xFile {
IO_API bool Delete(const eName<eFileNameTag>& name);
IO_API bool Copy(const eName<eFileNameTag>& from, const eName<eFileNameTag>& to);
}  // namespace xFile

namespace xPath {
// Makes the folder with every missing parent; true when it exists afterwards.
IO_API bool Create(const eName<eFileNameTag>& path);
// Removes the folder; with recursive, its files and sub-folders first. Links
// inside are removed, never followed.
IO_API bool Delete(const eName<eFileNameTag>& path, bool recursive);
// Removes every sub-folder that is empty once its own sub-folders are purged.
IO_API void PurgeEmpty(const eName<eFileNameTag>& path);
// Replaces to with a copy of the tree from.
IO_API void Copy(const eName<eFileNameTag>& from, const eName<eFileNameTag>& to);
}  // namespace xPath

}  // namespace xIo::xSystem
