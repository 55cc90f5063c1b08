#pragma once
// A drive that gives a three-letter prefix to a folder: "doc:/a.txt" is the
// documents folder's "a.txt". Every operation goes, with translated names,
// to the drive that holds the folder.
//
//     qx::DriveTranslate documents("/home/u/Documents", "doc");
//     qx::Path full;
//     documents.translateFullName(full, "doc:/save/a.dat");  // "/home/u/Documents/save/a.dat"
//
// A prefix is followed by ":" and "\" or "/", and compared with its case.
// Without a drive for the folder the capabilities are 0 and every operation
// answers FILE_ERROR_FAILED or null.
#include <cstdint>

#include "qx_theora/qx/qx_drive.h"

namespace qx {

class DriveTranslate : public Drive {
public:
    // A drive for prefix over folder; the target is found now (logged when none).
    DriveTranslate(const char* folder, const char* prefix);

    uint32_t getCaps() override;
    String<32>& getRootName(String<32>& output) override;
    int32_t mountDrive() override { return FILE_ERROR_NOT_SUPPORTED; }
    int32_t unmountDrive() override { return FILE_ERROR_NOT_SUPPORTED; }
    int32_t getMaxPathLength() override;
    int32_t getBufferSize(int32_t fileSize) override;
    int32_t getDiskSize(uint64_t& size) override;
    int32_t getDiskFreeSpace(uint64_t& size) override;
    int32_t sendCommand(int32_t action) override;
    int32_t reservedOperation() override;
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
    Path& translateFullName(Path& output, const Path& name) override;

    Drive* target() const { return _target; }

private:
    // name translated.
    Path translated(const Path& name);

    Drive* _target;
    Path _root;
    String<32> _prefix;
};

} // namespace qx
