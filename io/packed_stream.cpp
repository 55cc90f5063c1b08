/*
 * Turns a memory stream's content into a length-prefixed zlib stream and back. Both directions
 * work into a separate buffer and replace the content only after zlib has succeeded, which is what
 * keeps the old bytes intact on failure. Unpack tests the stored length before allocating by it,
 * then tests the inflated result against it.
 */
#include "io/packed_stream.h"

#include <zlib.h>

#include <climits>
#include <cstring>
#include <memory>

#include "base/debug.h"
#include "base/format.h"

namespace {

// Where this file reports from.
constexpr char kFile[] = "stream_packed";

}  // namespace

namespace xIo {
namespace {

// Deflate cannot expand its input more than about 1032 times; a stored
// length beyond that for the bytes present is corrupt, whatever it claims.
constexpr int64_t maxInflateRatio = 1032;

}  // namespace

eMemoryStreamPacked::eMemoryStreamPacked(int capacity) : eMemoryStream(capacity, capacity) {}

bool eMemoryStreamPacked::Pack(eCompressLevel level)
{
    Reset();
    uLong n = uLong(size_);
    uLongf packedLength = compressBound(n);
    std::unique_ptr<Bytef[]> work(new Bytef[packedLength]);
    int result = compress2(work.get(), &packedLength, begin_, n, int(level));
    if (result != Z_OK) {
        xDebug::Warning(0, {kFile, __LINE__},
                        format("Packing %1% bytes failed: %2%") % int(n) % zError(result));
        return false;
    }
    // From here the old content is gone; the packed bytes are already complete in work.
    Clear();
    *this << uint32_t(n);
    Write(work.get(), int(packedLength));
    Reset();
    return true;
}

bool eMemoryStreamPacked::Unpack()
{
    Reset();
    const char* fault = nullptr;
    int result = Z_OK;
    uint32_t n = 0;
    int64_t packedLength = int64_t(size_) - 4;
    if (packedLength < 0) {
        fault = "shorter than its stored length";
    } else {
        std::memcpy(&n, begin_, 4);
        // With 100 packed bytes the limit is 100 * 1032 + 64 = 103264. The 64-bit product cannot
        // overflow, and the INT_MAX test keeps n within the int capacity used below.
        if (n > uint32_t(INT_MAX) || int64_t(n) > packedLength * maxInflateRatio + 64)
            fault = "its stored length cannot match its content";
    }
    std::unique_ptr<uint8_t[]> content;
    if (!fault) {
        // At least one byte, so that empty content still has a buffer to adopt.
        content.reset(new uint8_t[n ? n : 1]());
        uLongf length = n;
        uLong consumed = uLong(packedLength);
        result = uncompress2(content.get(), &length, begin_ + 4, &consumed);
        // Output filled to exactly n while zlib still asks for room means that more content
        // follows.
        if (result == Z_BUF_ERROR && length == n)
            fault = "its content is longer than its stored length";
        else if (result != Z_OK)
            fault = "its content is corrupt";
        else if (length != n)
            fault = "its content is shorter than its stored length";
    }
    if (fault) {
        mode_ |= eStateFailed;
        xDebug::Warning(0, {kFile, __LINE__},
                        format("Unpacking %1% bytes failed: %2% (%3%)") % size_ % fault % zError(result));
        return false;
    }
    int capacity = int(n);
    // release gives up the array so that it is not freed here as well. For empty content the
    // capacity is 1 but size_ becomes 0.
    AdoptBuffer(content.release(), n ? capacity : 1);
    size_ = capacity;
    mode_ |= eStateDirty;
    return true;
}

}  // namespace xIo
