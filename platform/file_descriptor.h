#pragma once
// Files opened by descriptor. Paths are resolved without regard to case
// (see file_system.h). Every call reports failure by its result.
#include <cstdint>
#include <string>

#include "platform/platform_api.h"

namespace xPlatform {

enum : int {
    eFileRead = 0,        // read only
    eFileReadWrite = 1,   // read and write, created when missing
    eFileTruncate = 2,    // with eFileReadWrite: start empty
    // With eFileReadWrite: a new empty file in place of whatever entry has
    // the name (a stale file or a link is removed, never followed or reused).
    eFileFresh = 4,
};

// A descriptor, or -1.
PLATFORM_API int OpenFile(const std::string& path, int flags);
PLATFORM_API bool CloseFile(int fd);
// The file's length, or -1.
PLATFORM_API int64_t FileLength(int fd);
PLATFORM_API bool SeekFile(int fd, int64_t position);
// Reads up to count bytes; the number read, or -1 on an error.
PLATFORM_API int64_t ReadFile(int fd, void* buffer, int64_t count);
// Reads up to count bytes from the position, in one call where the system
// gives them at once; the descriptor's own position stays. The number read,
// or -1 on an error.
PLATFORM_API int64_t ReadFileAt(int fd, void* buffer, int64_t count, int64_t position);
// Writes all count bytes; false on any error or short write.
PLATFORM_API bool WriteFile(int fd, const void* data, int64_t count);
PLATFORM_API bool TruncateFile(int fd, int64_t length);
// Sends the file's content to the disk.
PLATFORM_API bool SyncFile(int fd);

}  // namespace xPlatform
