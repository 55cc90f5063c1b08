/*
 * Gives streams their shared checks and arithmetic over a descriptor. Size and position queries
 * pass through streamOpened first, so a closed handle is reported under the caller's function name
 * and gives -1.
 */
#include "qx_theora/qx/internal/qx_stream_common.h"

#include <unistd.h>

#include "qx_theora/qx/internal/qx_file_handle.h"
#include "qx_theora/qx/qx_report.h"
#include "qx_theora/qx/qx_stream.h"

namespace qx {

bool streamOpened(int handle, const char* function)
{
    if (handle != INVALID_HANDLE_VALUE)
        return true;
    QX_REPORT(function, "_hFile != INVALID_HANDLE_VALUE", "File was not opened");
    return false;
}

int32_t streamSize(int handle, const char* function)
{
    return streamOpened(handle, function) ? _getFileSize(handle) : -1;
}

int32_t streamTell(int handle, const char* function)
{
    if (!streamOpened(handle, function))
        return -1;
    off_t position = ::lseek(handle, 0, SEEK_CUR);
    return position < 0 ? -1 : static_cast<int32_t>(static_cast<uint32_t>(position));
}

bool streamByteCount(int32_t itemSize, int32_t count, size_t& bytes)
{
    if (itemSize < 0 || count < 0)
        return false;
    // Two non-negative 32-bit factors cannot overflow 64 bits. 65535 * 65537 = 4294967295 still
    // passes, 65536 * 65536 is one too many; on false, bytes is left unset.
    uint64_t total = static_cast<uint64_t>(itemSize) * static_cast<uint64_t>(count);
    if (total > UINT32_MAX)
        return false; // one call moves at most a 32-bit count of bytes
    bytes = static_cast<size_t>(total);
    return true;
}

int32_t StreamBase::_convertAlignCurrent(int32_t factor, int32_t position)
{
    if (factor < 1) {
        QX_REPORT("qx::StreamBase::_convertAlignCurrent", "false", "Wrong align factor");
        return 0;
    }
    // Factor 8 at position 21 leaves 5 and gives 3, reaching 24; at 24 the step is 0.
    int32_t rest = position % factor;
    return rest == 0 ? 0 : factor - rest;
}

} // namespace qx
