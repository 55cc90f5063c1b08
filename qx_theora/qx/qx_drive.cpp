#include "qx_theora/qx/qx_drive.h"

#include "qx_theora/qx/internal/qx_file_log.h"
#include "qx_theora/qx/internal/qx_file_manager_access.h"
#include "qx_theora/qx/qx_stream.h"

namespace qx {

namespace {

constexpr const char* loaderFunction = "qx::Drive::loadFileMem";

// The size of name through drive; false, logged, when it cannot be had.
bool sizeOf(Drive& drive, const Path& name, int32_t& size)
{
    if (drive.getFileSize(name, size) == FILE_OK)
        return true;
    logJoined(logWarning, loaderFunction, "Can't request file information: ", name.getStr());
    return false;
}

// name opened for reading through drive; null, logged, when it does not open.
StreamRead* openToLoad(Drive& drive, const Path& name)
{
    StreamRead* stream = drive.openRead(name, 1, FILE_OPEN_EXISTING);
    if (stream == nullptr)
        logJoined(logWarning, loaderFunction, "Error opening file for reading ", name.getStr());
    return stream;
}

// Reads size bytes of stream into block, logged on failure; deletes the stream.
bool readAll(StreamRead* stream, const Path& name, void* block, int32_t size)
{
    const bool read = size < 1 || stream->readBuffer(block, 1, size);
    if (!read)
        logJoined(logWarning, loaderFunction, "Error reading file ", name.getStr());
    delete stream;
    return read;
}

} // namespace

Drive::Drive()
{
    if (List<Drive>* drives = internal::startedDriveList())
        drives->add(this);
}

void* Drive::loadFileMem(const Path& name, int32_t& size)
{
    int32_t fileSize = 0;
    if (!sizeOf(*this, name, fileSize))
        return nullptr;
    const int32_t bytes = getBufferSize(fileSize);
    void* block = virtualAlloc(static_cast<size_t>(bytes < 0 ? 0 : bytes));
    if (block == nullptr) {
        String<1024> text("Cannot allocate ");
        text.appendInt(bytes);
        text.append(" bytes for file buffer ");
        text.append(name);
        logText(logWarning, __FILE_NAME__, __LINE__, loaderFunction, "Qx", text.getStr());
        return nullptr;
    }
    StreamRead* stream = openToLoad(*this, name);
    if (stream == nullptr || !readAll(stream, name, block, fileSize)) {
        virtualFree(block);
        return nullptr;
    }
    size = fileSize;
    return block;
}

bool Drive::loadFileMem(const Path& name, void* buffer, int32_t& size)
{
    int32_t fileSize = 0;
    if (!sizeOf(*this, name, fileSize))
        return false;
    if (size < getBufferSize(fileSize)) {
        logJoined(logWarning, loaderFunction, "Buffer size is less than file size ", name.getStr());
        return false;
    }
    StreamRead* stream = openToLoad(*this, name);
    if (stream == nullptr || !readAll(stream, name, buffer, fileSize))
        return false;
    size = fileSize;
    return true;
}

} // namespace qx
