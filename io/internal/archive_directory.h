#pragma once
// Where the central directory of a zip archive lies, found from the end
// record (and the zip64 end record when there is one).
#include <cstdint>

#include "base/string.h"

namespace xIo {
class eStream;
}

namespace xIo::xRepository {

struct eArchiveDirectory {
    int32_t start = 0;       // file position of the first directory entry
    int32_t end = 0;         // file position just after the last entry
    uint32_t entries = 0;    // the number of entries the end record gives
    int32_t before = 0;      // bytes in front of the archive proper: stored offsets are this much short
};

// Reads the end of the archive and checks that the directory lies inside the
// file. False with the reason in problem when the archive has no end record,
// is cut short or describes a directory it cannot hold.
bool FindArchiveDirectory(eStream& archive, eArchiveDirectory* directory, string* problem);

}  // namespace xIo::xRepository
