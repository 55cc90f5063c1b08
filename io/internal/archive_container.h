#pragma once
// One mounted zip archive: the open archive of the zip library, the stream
// on the archive file and a memory copy of its central directory. Every
// member storage holds a reference; the archive closes with the last one.
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/string.h"
#include "io/name.h"

namespace xIo::xRepository {

struct eArchiveFile;

class eZipContainer {
public:
    // A member's place in the archive directory.
    struct ePlace {
        uint32_t directoryPosition = 0;
        uint32_t fileNumber = 0;
    };
    struct eMember {
        string name;  // as the archive stores it, at most 259 characters
        ePlace place;
        int32_t size = 0;  // uncompressed
    };

    // Opens the archive through the installed stream factory, with one
    // reference. Null, silently, when no factory is installed or it gives no
    // open stream; null with the warning of a damaged archive when it is
    // corrupt or cut short.
    static eZipContainer* Open(const eName<eFileNameTag>& archive);

    eZipContainer(const eZipContainer&) = delete;
    eZipContainer& operator=(const eZipContainer&) = delete;

    void AddRef() { ++references_; }
    // Deletes the container with its last reference.
    void Release();

    const eName<eFileNameTag>& Path() const { return path_; }
    const string& Folder() const { return folder_; }

    // Every member that can be mounted, in directory order. A member whose
    // data overlaps an earlier one's, or that inflates to more than the
    // "g_repositoryMaxMemberSize" setting allows, is passed over with a
    // warning. False, with the warning of a damaged archive and no members,
    // when a directory entry cannot be read or describes a member the
    // archive cannot hold.
    bool Members(std::vector<eMember>* members);

    // Inflates the member into buffer (size bytes at most) and returns how
    // many bytes it gave; problem tells what failed when it gave fewer or
    // the data does not match its check sum. The caller holds the archive
    // lock.
    int Inflate(const ePlace& place, void* buffer, int size, string* problem);

    // Warns of a damaged archive (level 0).
    void Corrupt(const string& what) const;
    // Warns that a member is passed over (level 0).
    void PassOver(const string& member, const string& why) const;

private:
    explicit eZipContainer(const eName<eFileNameTag>& archive);
    ~eZipContainer();
    // Rethrows what the error channel threw while the zip library was
    // calling the file functions.
    void RethrowPending();

    eName<eFileNameTag> path_;
    string folder_;
    std::unique_ptr<eArchiveFile> file_;
    void* zip_ = nullptr;
    std::atomic<int> references_{1};
};

}  // namespace xIo::xRepository
