#pragma once
// A drive: the unit of file access. The file manager hands a path to the
// first drive of its list that accepts it; every file operation is one of
// the drive's operations and answers a file result code (qx_file_types.h).
//
//     qx::Drive* drive = qx::FileManager::findDrive("doc:/save.dat");
//     int32_t size = 0;
//     if (drive != nullptr && drive->getFileSize("doc:/save.dat", size) == qx::FILE_OK) { ... }
//
// A drive joins the started file manager's list when it is made and leaves
// it when it is deleted.
#include <cstdint>

#include "qx_theora/qx/qx_file_types.h"
#include "qx_theora/qx/qx_list.h"
#include "qx_theora/qx/qx_memory.h"
#include "qx_theora/qx/qx_path.h"

namespace qx {

class AsyncRead;
class AsyncWrite;
class FindFile;
class StreamRead;
class StreamWrite;

// Drive actions for sendCommand.
inline constexpr int32_t DRIVE_ACTION_IS_READY = 0;
inline constexpr int32_t DRIVE_ACTION_EJECT = 1;
inline constexpr int32_t DRIVE_ACTION_LOAD = 2;
inline constexpr int32_t DRIVE_ACTION_LOCK = 3;
inline constexpr int32_t DRIVE_ACTION_UNLOCK = 4;

class Drive : public ListNode<Drive>, public Allocated {
public:
    // Joins the file manager's drive list when the manager is started.
    Drive();
    ~Drive() override = default;

    // Called once the drive is in the list; does nothing.
    virtual void onListed() {}
    // The capability bits (DRIVE_CAP_*).
    virtual uint32_t getCaps() = 0;
    // The drive's root into output; answers output.
    virtual String<32>& getRootName(String<32>& output) = 0;
    virtual int32_t mountDrive() = 0;
    virtual int32_t unmountDrive() = 0;
    // The longest path the drive takes.
    virtual int32_t getMaxPathLength() = 0;
    // The bytes a buffer for a file of fileSize bytes needs.
    virtual int32_t getBufferSize(int32_t fileSize) = 0;
    virtual int32_t getDiskSize(uint64_t& size) = 0;
    virtual int32_t getDiskFreeSpace(uint64_t& size) = 0;
    // Carries out a DRIVE_ACTION_*.
    virtual int32_t sendCommand(int32_t action) = 0;
    // Answers FILE_ERROR_NOT_SUPPORTED.
    virtual int32_t reservedOperation() = 0;
    virtual int32_t moveFile(const Path& oldName, const Path& newName) = 0;
    virtual int32_t deleteFile(const Path& name) = 0;
    virtual int32_t createDirectory(const Path& name, bool withParents) = 0;
    virtual int32_t removeDirectory(const Path& name) = 0;
    // FILE_OK or FILE_ERROR_NOT_FOUND.
    virtual int32_t fileExists(const Path& name) = 0;
    virtual int32_t getFileAttrib(const Path& name, uint32_t& attributes) = 0;
    virtual int32_t setFileAttrib(const Path& name, uint32_t attributes) = 0;
    virtual int32_t getFileSize(const Path& name, int32_t& size) = 0;
    virtual int32_t getFileDate(const Path& name, FileDateType type, DateTime& date) = 0;
    virtual int32_t setFileDate(const Path& name, FileDateType type, const DateTime& date) = 0;
    // A search over pattern, or null when nothing matches.
    virtual FindFile* findFirst(const Path& pattern) = 0;
    // An open stream, or null.
    virtual StreamRead* openRead(const Path& name, int32_t share, uint8_t openFlags) = 0;
    virtual StreamWrite* openWrite(const Path& name, int32_t share, uint8_t openFlags) = 0;
    // The whole file in a new page block (free it with virtualFree), its size in size; null, logged, on failure.
    virtual void* loadFileMem(const Path& name, int32_t& size);
    // The whole file into buffer of size bytes; size becomes the file's; false, logged, on failure.
    virtual bool loadFileMem(const Path& name, void* buffer, int32_t& size);
    // Whether the drive handles name.
    virtual bool _isPathAccepted(const Path& name) = 0;
    // A closed reader, or null.
    virtual AsyncRead* createAsyncRead() = 0;
    virtual AsyncWrite* createAsyncWrite() = 0;
    // name as the drive's target understands it, into output; answers output.
    virtual Path& translateFullName(Path& output, const Path& name) = 0;
};

} // namespace qx
