/*
 * Claims network paths in the drive list and then turns down the work on them. Because the drive
 * accepts such a path, a lookup ends here with a definite refusal. The class has no fields, so its
 * answers depend on the arguments alone and mounting plays no part.
 */
#pragma once
// The drive of network paths: two backslashes, a server, a backslash, a
// share, a backslash and the rest.
//
//     qx::DriveNetwork network;
//     network._isPathAccepted("\\\\server\\share\\a.txt");   // true
//
// There is no network file client here: whatever would reach a disk
// answers FILE_ERROR_NOT_SUPPORTED or null.
#include <cstdint>

#include "qx_theora/qx/qx_drive.h"

namespace qx {

class DriveNetwork : public Drive {
public:
    // A set capability bit promises no result: openRead and openWrite give null regardless, so
    // callers must check the pointer as well.
    uint32_t getCaps() override { return 0x071CDB22; }
    String<32>& getRootName(String<32>& output) override;
    int32_t mountDrive() override { return FILE_ERROR_NOT_SUPPORTED; }
    int32_t unmountDrive() override { return FILE_ERROR_NOT_SUPPORTED; }
    int32_t getMaxPathLength() override { return 260; }
    int32_t getBufferSize(int32_t fileSize) override { return fileSize; }
    // The size is left unwritten here and below, so callers must look at the result code before
    // using it.
    int32_t getDiskSize(uint64_t&) override { return FILE_ERROR_NOT_SUPPORTED; }
    int32_t getDiskFreeSpace(uint64_t&) override { return FILE_ERROR_NOT_SUPPORTED; }
    int32_t sendCommand(int32_t) override { return FILE_ERROR_NOT_SUPPORTED; }
    int32_t reservedOperation() override { return FILE_ERROR_NOT_SUPPORTED; }
    int32_t moveFile(const Path&, const Path&) override { return FILE_ERROR_NOT_SUPPORTED; }
    int32_t deleteFile(const Path&) override { return FILE_ERROR_NOT_SUPPORTED; }
    int32_t createDirectory(const Path&, bool) override { return FILE_ERROR_NOT_SUPPORTED; }
    int32_t removeDirectory(const Path&) override { return FILE_ERROR_NOT_SUPPORTED; }
    // Not the code for a missing file: the drive cannot tell whether the file exists.
    int32_t fileExists(const Path&) override { return FILE_ERROR_NOT_SUPPORTED; }
    int32_t getFileAttrib(const Path&, uint32_t&) override { return FILE_ERROR_NOT_SUPPORTED; }
    int32_t setFileAttrib(const Path&, uint32_t) override { return FILE_ERROR_NOT_SUPPORTED; }
    int32_t getFileSize(const Path&, int32_t&) override { return FILE_ERROR_NOT_SUPPORTED; }
    int32_t getFileDate(const Path&, FileDateType, DateTime&) override { return FILE_ERROR_NOT_SUPPORTED; }
    int32_t setFileDate(const Path&, FileDateType, const DateTime&) override { return FILE_ERROR_NOT_SUPPORTED; }
    FindFile* findFirst(const Path&) override { return nullptr; }
    StreamRead* openRead(const Path&, int32_t, uint8_t) override { return nullptr; }
    StreamWrite* openWrite(const Path&, int32_t, uint8_t) override { return nullptr; }
    bool _isPathAccepted(const Path& name) override;
    AsyncRead* createAsyncRead() override { return nullptr; }
    AsyncWrite* createAsyncWrite() override { return nullptr; }
    // Network names are full already, so the output is the name unchanged.
    Path& translateFullName(Path& output, const Path& name) override { return output = name; }
};

} // namespace qx
