// The members of an archive as its central directory lists them, with the
// checks that keep a hostile archive from costing more memory than its own
// size allows.
#include <unzip.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <numeric>

#include "base/format.h"
#include "base/set.h"
#include "io/internal/archive_container.h"
#include "io/internal/archive_file.h"

namespace xIo::xRepository {
namespace {

// The largest size deflate data can inflate to.
constexpr uint64_t maxDeflateRatio = 1032;
constexpr uint32_t entrySignature = 0x02014b50;
constexpr size_t entrySize = 46;      // the fixed part of a directory entry
constexpr uint64_t localSize = 30;    // the fixed part of a local header
constexpr uint32_t wide = 0xFFFFFFFF; // a field whose value is in the zip64 extra field

// The largest member that is mounted, inflated.
xSet::eSet<int> maxMemberSize("g_repositoryMaxMemberSize", 0x10000000);

uint64_t Little(const uint8_t* bytes, int count)
{
    uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

// Where the local header of the directory entry at index lies (the stored
// offset); false when the entry does not lie inside the directory.
bool LocalOffset(const std::vector<uint8_t>& directory, size_t index, uint64_t* offset)
{
    if (index > directory.size() || directory.size() - index < entrySize)
        return false;
    const uint8_t* entry = directory.data() + index;
    const size_t nameSize = size_t(Little(entry + 28, 2));
    const size_t extraSize = size_t(Little(entry + 30, 2));
    if (Little(entry, 4) != entrySignature || directory.size() - index - entrySize < nameSize + extraSize)
        return false;
    *offset = Little(entry + 42, 4);
    if (*offset != wide)
        return true;
    // The zip64 field holds the 64-bit forms of the fields that are wide,
    // in the order uncompressed size, compressed size, offset.
    const uint8_t* extra = entry + entrySize + nameSize;
    const uint8_t* end = extra + extraSize;
    while (end - extra >= 4) {
        const uint64_t id = Little(extra, 2);
        const size_t size = size_t(Little(extra + 2, 2));
        const uint8_t* data = extra + 4;
        if (size_t(end - data) < size)
            return false;
        if (id == 1) {
            size_t at = (Little(entry + 24, 4) == wide ? 8 : 0) + (Little(entry + 20, 4) == wide ? 8 : 0);
            if (at + 8 > size)
                return false;
            *offset = Little(data + at, 8);
            return true;
        }
        extra = data + size;
    }
    return false;
}

// Where a member's local header and data lie in the file.
struct eExtent {
    uint64_t start;
    uint64_t end;
};

}  // namespace

bool eZipContainer::Members(std::vector<eMember>* members)
{
    members->clear();
    std::vector<eExtent> extents;
    auto damaged = [&](const string& what) {
        members->clear();
        Corrupt(what);
        return false;
    };
    unz_global_info64 global{};
    if (unzGetGlobalInfo64(zip_, &global) != UNZ_OK || global.number_entry == 0)
        return true;
    members->reserve(size_t(global.number_entry));
    extents.reserve(size_t(global.number_entry));
    int result = unzGoToFirstFile(zip_);
    while (result == UNZ_OK) {
        unz_file_info64 info{};
        char name[260];
        result = unzGetCurrentFileInfo64(zip_, &info, name, sizeof name, nullptr, 0, nullptr, 0);
        if (result != UNZ_OK)
            break;
        unz_file_pos place{};
        unzGetFilePos(zip_, &place);
        eMember member;
        // A name ends at its first zero byte.
        const size_t length = std::min<size_t>(info.size_filename, sizeof name - 1);
        member.name.assign(name, ::strnlen(name, length));
        member.place = {uint32_t(place.pos_in_zip_directory), uint32_t(place.num_of_file)};

        if ((info.flag & 1) != 0 || (info.compression_method != 0 && info.compression_method != Z_DEFLATED))
            return damaged(format("member %1% is stored in a form that cannot be read") % member.name);
        uint64_t local = 0;
        const int64_t index = int64_t(place.pos_in_zip_directory) + file_->before - file_->directoryStart;
        if (index < 0 || !LocalOffset(file_->directory, size_t(index), &local))
            return damaged("its central directory is damaged");
        if (local >= uint64_t(file_->directoryStart))
            return damaged(format("member %1% lies outside the archive") % member.name);
        // The local header repeats the name; its extra field may be longer,
        // so this is the least room the member takes.
        const eExtent extent{local + uint64_t(file_->before),
                             local + uint64_t(file_->before) + localSize + info.size_filename + info.compressed_size};
        if (info.uncompressed_size > uint64_t(INT_MAX) || info.compressed_size > uint64_t(INT_MAX) ||
            extent.end > uint64_t(file_->directoryStart))
            return damaged(format("member %1% is larger than the archive can hold") % member.name);
        const bool stored = info.compression_method == 0;
        if (stored ? info.uncompressed_size != info.compressed_size
                   : info.uncompressed_size > (info.compressed_size + 1) * maxDeflateRatio)
            return damaged(format("member %1% has sizes that do not match") % member.name);
        member.size = int32_t(info.uncompressed_size);
        members->push_back(std::move(member));
        extents.push_back(extent);
        result = unzGoToNextFile(zip_);
    }
    RethrowPending();
    if (result != UNZ_END_OF_LIST_OF_FILE)
        return damaged("its central directory is damaged");

    // Members that share data would each inflate it again: of members whose
    // data overlaps, the one that begins first (the first listed when they
    // begin together) is kept.
    std::vector<size_t> order(members->size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return extents[a].start < extents[b].start; });
    std::vector<bool> kept(members->size(), true);
    size_t reach = order.empty() ? 0 : order.front();
    for (size_t k = 1; k < order.size(); ++k) {
        const size_t i = order[k];
        if (extents[i].start < extents[reach].end) {
            kept[i] = false;
            PassOver((*members)[i].name, format("its data overlaps that of %1%") % (*members)[reach].name);
        } else {
            reach = i;
        }
    }
    const int limit = maxMemberSize.Value();
    for (size_t i = 0; i < members->size(); ++i)
        if (kept[i] && (*members)[i].size > limit) {
            kept[i] = false;
            PassOver((*members)[i].name, format("it inflates to %1% bytes, more than the %2% bytes "
                                                "g_repositoryMaxMemberSize allows") %
                                             (*members)[i].size % limit);
        }
    size_t next = 0;
    for (size_t i = 0; i < members->size(); ++i)
        if (kept[i] && next++ != i)
            (*members)[next - 1] = std::move((*members)[i]);
    members->resize(next);
    return true;
}

}  // namespace xIo::xRepository
