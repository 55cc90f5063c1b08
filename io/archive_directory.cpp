#include "io/internal/archive_directory.h"

#include <algorithm>
#include <vector>

#include "io/stream.h"

namespace xIo::xRepository {
namespace {

constexpr uint32_t endSignature = 0x06054b50;
constexpr uint32_t locatorSignature = 0x07064b50;
constexpr uint32_t end64Signature = 0x06064b50;
constexpr int endSize = 22;
constexpr int locatorSize = 20;
constexpr int end64Size = 56;
constexpr int maxCommentSize = 0xFFFF;
constexpr int entrySize = 46;  // the fixed part of a directory entry

uint64_t Little(const uint8_t* bytes, int count)
{
    uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

// Reads count bytes at position; false when they are not all in the stream.
bool ReadAt(eStream& stream, int64_t position, void* out, int count)
{
    if (position < 0 || position + count > stream.Size())
        return false;
    stream.Seek(int(position), eSeekBegin);
    if (stream.Position() != position || stream.Left() < count)
        return false;
    stream.Read(out, count);
    return stream.Position() == position + count;
}

struct eEndValues {
    uint64_t entries;
    uint64_t size;
    uint64_t offset;
    int64_t end;  // where the directory ends: the position of the end record
};

// The values of the zip64 end record, when a locator before the end record
// points at a valid one.
bool ReadEnd64(eStream& archive, int64_t endPosition, eEndValues* values)
{
    uint8_t locator[locatorSize];
    if (!ReadAt(archive, endPosition - locatorSize, locator, locatorSize) ||
        Little(locator, 4) != locatorSignature)
        return false;
    uint64_t position = Little(locator + 8, 8);
    uint8_t record[end64Size];
    if (position > uint64_t(endPosition) || !ReadAt(archive, int64_t(position), record, end64Size) ||
        Little(record, 4) != end64Signature)
        return false;
    *values = {Little(record + 32, 8), Little(record + 40, 8), Little(record + 48, 8), int64_t(position)};
    return true;
}

}  // namespace

bool FindArchiveDirectory(eStream& archive, eArchiveDirectory* directory, string* problem)
{
    int64_t size = archive.Size();
    if (size < endSize) {
        *problem = "too short for a zip archive";
        return false;
    }
    int tail = int(std::min<int64_t>(size, endSize + maxCommentSize));
    std::vector<uint8_t> bytes(static_cast<size_t>(tail));
    if (!ReadAt(archive, size - tail, bytes.data(), tail)) {
        *problem = "its end cannot be read";
        return false;
    }
    // The last end record whose comment fits in the file.
    int at = tail - endSize;
    while (at >= 0 && !(Little(&bytes[size_t(at)], 4) == endSignature &&
                        at + endSize + int(Little(&bytes[size_t(at) + 20], 2)) <= tail))
        --at;
    if (at < 0) {
        *problem = "no end of central directory record";
        return false;
    }
    const uint8_t* record = &bytes[size_t(at)];
    int64_t endPosition = size - tail + at;
    eEndValues values{Little(record + 10, 2), Little(record + 12, 4), Little(record + 16, 4), endPosition};
    ReadEnd64(archive, endPosition, &values);

    if (values.size > uint64_t(values.end)) {
        *problem = "the central directory is larger than the archive";
        return false;
    }
    int64_t start = values.end - int64_t(values.size);
    if (values.offset > uint64_t(start)) {
        *problem = "the central directory lies outside the archive";
        return false;
    }
    if (values.entries > values.size / entrySize) {
        *problem = "the central directory is too small for its entries";
        return false;
    }
    directory->start = int32_t(start);
    directory->end = int32_t(values.end);
    directory->entries = uint32_t(values.entries);
    directory->before = int32_t(uint64_t(start) - values.offset);
    return true;
}

}  // namespace xIo::xRepository
