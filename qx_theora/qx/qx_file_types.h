#pragma once
// The values every file object of the library shares: open flags, seek
// modes, result codes, drive capabilities, attribute bits and date kinds.
//
//     qx::StreamRead* stream = drive->openRead(name, 1, qx::FILE_OPEN_EXISTING);
//     stream->seek(0, qx::MOVE_END);
//     if (drive->fileExists(name) == qx::FILE_ERROR_NOT_FOUND) { ... }
#include <cstdint>

namespace qx {

// Open flags (one at a time gives the matching disposition).
inline constexpr uint8_t FILE_OPEN_CREATE_NEW = 1;
inline constexpr uint8_t FILE_OPEN_EXISTING = 2;
inline constexpr uint8_t FILE_OPEN_CREATE_ALWAYS = 4;
inline constexpr uint8_t FILE_OPEN_ALWAYS = 8;
inline constexpr uint8_t FILE_OPEN_APPEND = 0x10;

// Seek modes; MOVE_ALIGN moves forward to the next multiple of the distance.
inline constexpr int32_t MOVE_BEGIN = 0;
inline constexpr int32_t MOVE_END = 1;
inline constexpr int32_t MOVE_CURRENT = 2;
inline constexpr int32_t MOVE_ALIGN = 3;

// File result codes.
inline constexpr int32_t FILE_OK = 0;
inline constexpr int32_t FILE_ERROR_NOT_SUPPORTED = 1;
inline constexpr int32_t FILE_ERROR_NOT_FOUND = 3;
inline constexpr int32_t FILE_ERROR_TOO_BIG = 7;
inline constexpr int32_t FILE_ERROR_IS_DIRECTORY = 8;
inline constexpr int32_t FILE_ERROR_FAILED = 9;

// Drive capability bits the library tests.
inline constexpr uint32_t DRIVE_CAP_TRANSLATE = 0x40;
inline constexpr uint32_t DRIVE_CAP_READ = 0x100;
inline constexpr uint32_t DRIVE_CAP_WRITE = 0x200;

// File attribute bits.
inline constexpr uint32_t FILE_ATTR_READONLY = 1;
inline constexpr uint32_t FILE_ATTR_SYSTEM = 2;
inline constexpr uint32_t FILE_ATTR_HIDDEN = 4;
inline constexpr uint32_t FILE_ATTR_ARCHIVE = 8;
inline constexpr uint32_t FILE_ATTR_COMPRESSED = 0x10;
inline constexpr uint32_t FILE_ATTR_ENCRYPTED = 0x20;
inline constexpr uint32_t FILE_ATTR_TEMPORARY = 0x40;
inline constexpr uint32_t FILE_ATTR_DIRECTORY = 0x80;

// Which of a file's dates.
enum FileDateType : int32_t {
    FILE_DATE_CREATION = 0,
    FILE_DATE_MODIFICATION = 1, // last write
    FILE_DATE_ACCESS = 2,
};

// A calendar time, field by field.
struct DateTime {
    uint16_t msecond = 0;
    uint8_t second = 0;
    uint8_t minute = 0;
    uint8_t hour = 0;
    uint8_t day = 0;
    uint8_t month = 0;
    uint16_t year = 0;
};

} // namespace qx
