#pragma once
// A 32-bit checksum that tells whether data changed.
//
//     eCRC crc;
//     crc.Calculate(bin{header, sizeof header});
//     crc.Calculate(stream);          // continues: the checksum of both
//     writer << crc;                  // 0x... in structured text
//
// The checksum is the reflected CRC-32 (polynomial 0xEDB88320) started at
// 0xFFFFFFFF and not inverted at the end (the bitwise complement of the
// usual CRC-32): "123456789" gives 0x340BC6D9. A value that was never
// calculated is 0; a calculation continues from the value it holds, so that
// calculations in a row give the checksum of their inputs joined. A
// checksum that comes out as 0 is still continued from, not restarted.
#include <cstddef>
#include <cstdint>

#include "advanced/advanced_api.h"
#include "advanced/bin.h"
#include "io/sdl_fwd.h"

namespace xIo {
class eStream;
}  // namespace xIo

class ADVANCED_API eCRC {
public:
    eCRC() = default;
    // A value read or given as such: 0 counts as not calculated.
    explicit eCRC(uint32_t value) : value_(value), calculated_(value != 0) {}

    uint32_t Value() const { return value_; }
    // Whether a calculation produced the value (or a non-zero value was given).
    bool Calculated() const { return calculated_; }

    // Runs the checksum over the bytes from the stream's position to its end.
    void Calculate(xIo::eStream& stream);
    // Runs it over a memory block.
    void Calculate(const bin& block);
    void Calculate(const void* data, size_t length) { Calculate(bin{data, length}); }

    // Checksums are equal when their values are.
    bool operator==(const eCRC& other) const { return value_ == other.value_; }

    // Continues a register over bytes: the table step of the checksum.
    static uint32_t Update(uint32_t reg, const void* data, size_t length);

private:
    uint32_t value_ = 0;
    bool calculated_ = false;
};

// "*NO_CRC*" for a checksum never calculated, else 8 lower-case hexadecimal
// digits, in this thread's conversion buffer.
ADVANCED_API const char* ToString(const eCRC& crc);
// Reads the text ToString gives (8 hexadecimal digits, "*NO_CRC*"), or any
// integer text ("0x..." hexadecimal, else decimal).
ADVANCED_API void _FromString(eCRC* crc, const char* text);

// Structured text: an unsigned integer, written in hexadecimal.
ADVANCED_API xIo::xSdl::eWriter& operator<<(xIo::xSdl::eWriter& writer, const eCRC& crc);
ADVANCED_API xIo::xSdl::eReader& operator>>(xIo::xSdl::eReader& reader, eCRC& crc);
// Streams: an unsigned 32-bit number.
ADVANCED_API xIo::eStream& operator<<(xIo::eStream& stream, const eCRC& crc);
ADVANCED_API xIo::eStream& operator>>(xIo::eStream& stream, eCRC& crc);
