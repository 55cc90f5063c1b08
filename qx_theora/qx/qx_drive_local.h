#pragma once
// Drives over the local file system: the 26 letter drives, which stay
// unmounted (this system has no drive letters), and the root drive, which
// serves absolute paths from "/".
//
//     qx::DriveLocal root(qx::DriveLocal::rootLetter);
//     root.mountDrive();                         // fixed, type 3
//     root._isPathAccepted("/tmp/a.txt");        // true
//
// An unmounted drive accepts nothing.
#include <cstdint>

#include "qx_theora/qx/qx_drive.h"

namespace qx {

class DriveLocal : public Drive {
public:
    // The letter of the drive that serves "/".
    static constexpr char rootLetter = '/';
    // Drive types (0 while unmounted).
    static constexpr int32_t typeUnmounted = 0, typeNoRoot = 1, typeRemovable = 2, typeFixed = 3, typeRemote = 4,
                             typeCdRom = 5, typeRamDisk = 6;

    // A drive for letter (upper-cased) or for rootLetter, unmounted.
    explicit DriveLocal(char letter);

    uint32_t getCaps() override;
    String<32>& getRootName(String<32>& output) override;
    int32_t mountDrive() override;
    int32_t unmountDrive() override;
    int32_t getMaxPathLength() override { return 260; }
    int32_t getBufferSize(int32_t fileSize) override { return fileSize; }
    int32_t getDiskSize(uint64_t& size) override;
    int32_t getDiskFreeSpace(uint64_t& size) override;
    int32_t sendCommand(int32_t action) override;
    int32_t reservedOperation() override { return FILE_ERROR_NOT_SUPPORTED; }
    int32_t moveFile(const Path& oldName, const Path& newName) override;
    int32_t deleteFile(const Path& name) override;
    int32_t createDirectory(const Path& name, bool withParents) override;
    int32_t removeDirectory(const Path& name) override;
    int32_t fileExists(const Path& name) override;
    int32_t getFileAttrib(const Path& name, uint32_t& attributes) override;
    int32_t setFileAttrib(const Path& name, uint32_t attributes) override;
    int32_t getFileSize(const Path& name, int32_t& size) override;
    int32_t getFileDate(const Path& name, FileDateType type, DateTime& date) override;
    int32_t setFileDate(const Path& name, FileDateType type, const DateTime& date) override;
    FindFile* findFirst(const Path& pattern) override;
    StreamRead* openRead(const Path& name, int32_t share, uint8_t openFlags) override;
    StreamWrite* openWrite(const Path& name, int32_t share, uint8_t openFlags) override;
    bool _isPathAccepted(const Path& name) override;
    AsyncRead* createAsyncRead() override;
    AsyncWrite* createAsyncWrite() override;
    Path& translateFullName(Path& output, const Path& name) override { return output = name; }

    char letter() const { return _letter; }
    int32_t driveType() const { return _type; }

private:
    // The type a mount finds for this drive.
    int32_t probeType() const;

    char _letter;
    int32_t _type = typeUnmounted;
};

} // namespace qx
