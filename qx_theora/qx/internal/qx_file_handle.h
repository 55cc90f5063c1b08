#pragma once
// File-descriptor operations the streams, readers and drives share.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>

#include "qx_theora/qx/qx_file_types.h"

namespace qx {

// A closed descriptor.
inline constexpr int INVALID_HANDLE_VALUE = -1;

// The share parameter 0 to 3; another value is reported and gives 0.
int32_t _convertShareParams(int32_t share);
// Opens name for reading or writing with the open flags; INVALID_HANDLE_VALUE on failure.
int _openFile(const char* name, bool write, int32_t share, uint8_t openFlags);
// The file's size; 2 GB or more is logged and gives 2147483647, failure -1.
int32_t _getFileSize(int handle);
// Moves the descriptor; the new position's low 32 bits, or -1.
int32_t _seekFile(int32_t mode, int32_t distance, int handle);
// Reads up to bytes into buffer, going on after short reads; the count read, or -1 when a read fails.
int64_t _readFile(int handle, void* buffer, size_t bytes);
// Writes bytes from buffer, going on after short writes; whether all went.
bool _writeFile(int handle, const void* buffer, size_t bytes);
// Closes handle when it is open and makes it INVALID_HANDLE_VALUE.
void _closeFile(int& handle);

// The library's attribute bits of a file: read-only from the write
// permissions, hidden for a name beginning with ".", directory.
uint32_t fileAttributes(const struct stat& status, const char* fileName);
// A file time as UTC calendar fields.
DateTime fileDate(const struct timespec& time);
// The file time a date kind selects (the status change time stands for the creation).
const struct timespec& fileTime(const struct stat& status, FileDateType type);

} // namespace qx
