/*
 * Advances a 32-bit register over bytes and turns the result into text, structured text and stream
 * data and back. Both Calculate forms start from the held value or the start register, run Update,
 * and mark the object calculated so that the next call continues. Update works from its widest
 * step to its narrowest, each leaving its remainder to the next, and the split does not change the
 * result.
 */
#include "advanced/crc.h"

#include <cstdio>
#include <cstring>

#include "advanced/internal/crc_fold.h"
#include "advanced/internal/crc_tables.h"
#include "base/convert.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "io/stream.h"

namespace {

using xAdvanced::xInternal::eCrcTables;

constexpr eCrcTables tables = xAdvanced::xInternal::MakeCrcTables();

// The register a calculation starts from.
constexpr uint32_t startRegister = 0xFFFFFFFFu;
// Bytes of a stream taken per read.
constexpr int streamChunk = 0x10000;

uint32_t Load32(const uint8_t* p)
{
    uint32_t v;
    // Copying instead of casting the pointer keeps the load valid at any alignment.
    std::memcpy(&v, p, sizeof v);
    return v;  // little-endian platform
}

}  // namespace

uint32_t eCRC::Update(uint32_t reg, const void* data, size_t length)
{
    const auto* p = static_cast<const uint8_t*>(data);
    // Whole 16-byte blocks folded 64 bytes a step where the processor can;
    // then eight bytes per step through the derived tables, then byte by byte.
    if (length >= xAdvanced::xInternal::kFoldMinimum && xAdvanced::xInternal::CanFold()) {
        // Rounds down to a multiple of 16: of 100 bytes, 96 are folded and the last 4 fall through
        // to the byte loop.
        const size_t folded = length & ~size_t(15);
        reg = xAdvanced::xInternal::Fold(reg, p, folded);
        p += folded;
        length -= folded;
    }
    for (; length >= 8; length -= 8, p += 8) {
        // The register affects just the first four bytes. Byte 0 has seven bytes after it in the
        // step and so uses tables[7]; byte 7 has none and uses tables[0].
        const uint32_t low = reg ^ Load32(p);
        const uint32_t high = Load32(p + 4);
        reg = tables[7][low & 0xFF] ^ tables[6][(low >> 8) & 0xFF] ^ tables[5][(low >> 16) & 0xFF] ^
              tables[4][low >> 24] ^ tables[3][high & 0xFF] ^ tables[2][(high >> 8) & 0xFF] ^
              tables[1][(high >> 16) & 0xFF] ^ tables[0][high >> 24];
    }
    for (; length; --length, ++p)
        reg = (reg >> 8) ^ tables[0][(reg ^ *p) & 0xFF];
    return reg;
}

void eCRC::Calculate(const bin& block)
{
    // A genuine checksum of 0 is continued from; only a value never
    // calculated restarts.
    const uint32_t reg = calculated_ ? value_ : startRegister;
    // An empty block leaves the register as it is, yet still counts as a calculation: a fresh
    // object then holds 0xFFFFFFFF.
    value_ = block.length ? Update(reg, block.data, block.length) : reg;
    calculated_ = true;
}

void eCRC::Calculate(xIo::eStream& stream)
{
    uint8_t buffer[streamChunk];
    uint32_t reg = calculated_ ? value_ : startRegister;
    while (!stream.Eos()) {
        const int count = stream.Left() < streamChunk ? stream.Left() : streamChunk;
        const int before = stream.Position();
        stream.Read(buffer, count);
        // The advance of the position tells how many bytes arrived, so a short read adds no stale
        // buffer bytes; no advance ends the loop, which could otherwise spin forever.
        const int read = stream.Position() - before;
        if (read <= 0)
            break;
        reg = Update(reg, buffer, size_t(read));
    }
    value_ = reg;
    calculated_ = true;
}

const char* ToString(const eCRC& crc)
{
    if (!crc.Calculated())
        return "*NO_CRC*";
    std::snprintf(ToSBuf(), size_t(ToSBufSize()), "%08x", crc.Value());
    return ToSBuf();
}

void _FromString(eCRC* crc, const char* text)
{
    int value = 0;
    // ToString's own form is eight hexadecimal digits without a prefix.
    if (text && std::strlen(text) == 8 && std::strspn(text, "0123456789abcdefABCDEF") == 8) {
        char prefixed[11] = "0x";
        // Nine bytes are the eight digits and the terminating zero, which exactly fill the 11-byte
        // array after "0x".
        std::memcpy(prefixed + 2, text, 9);
        _FromString(&value, prefixed);
    } else {
        _FromString(&value, text);
    }
    *crc = eCRC(uint32_t(value));
}

xIo::xSdl::eWriter& operator<<(xIo::xSdl::eWriter& writer, const eCRC& crc)
{
    return writer << xIo::xSdl::hex << crc.Value();
}

xIo::xSdl::eReader& operator>>(xIo::xSdl::eReader& reader, eCRC& crc)
{
    unsigned int value = 0;
    reader >> value;
    crc = eCRC(value);
    return reader;
}

xIo::eStream& operator<<(xIo::eStream& stream, const eCRC& crc)
{
    return stream << crc.Value();
}

xIo::eStream& operator>>(xIo::eStream& stream, eCRC& crc)
{
    uint32_t value = 0;
    stream >> value;
    crc = eCRC(value);
    return stream;
}
