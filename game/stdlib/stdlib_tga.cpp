// Uncompressed 32-bit true-colour TGA files.
#include <cstring>

#include "game/stdlib/stdlib_raw_bitmap.h"
#include "game/stdlib/stdlib_stream.h"

namespace StdLib {
namespace {

constexpr int kHeaderSize = 18;

// Two bytes, the low one first, as a signed 16-bit number: 0x80 0x02 gives 640, while a second
// byte of 0x80 or more gives a negative size, which LoadTGA rejects.
int Word(const uint8_t* bytes)
{
    return int16_t(uint16_t(bytes[0] | bytes[1] << 8));
}

} // namespace

bool LoadTGA(IStreamIn& stream, RAWBitmap& bitmap)
{
    uint8_t header[kHeaderSize];
    if (stream.Read(header, kHeaderSize) != kHeaderSize)
        return false;
    static const uint8_t zeros[9] = {};
    const int width = Word(header + 12), height = Word(header + 14);
    // Identification, colour map and x origin empty, true colour, 32 bits.
    if (header[0] != 0 || header[1] != 0 || header[2] != 2 || std::memcmp(header + 3, zeros, 7) != 0 ||
        header[16] != 32)
        return false;
    if (width < 1 || height < 1 || width > kMaxImageSide || height > kMaxImageSide)
        return false;
    // Compared with the bytes left before the bitmap is created, so a file cut short fails here
    // with the caller's bitmap untouched.
    const int64_t bytes = int64_t(width) * height * 4;
    if (bytes > int64_t(stream.GetSize()) - stream.GetPos())
        return false;
    if (!bitmap.Create(width, height))
        return false;
    if (stream.Read(bitmap.GetPixels(), int(bytes)) != int(bytes)) {
        // The bitmap has been created by now, so a short read clears it rather than leaving it
        // half filled.
        bitmap.Clear();
        return false;
    }
    // TGA stores blue before red, so the two are exchanged for the bitmap.
    bitmap.SwapRedBlue();
    return true;
}

// Pixels are written as the bitmap holds them unless swapRedBlue is set; a bitmap that came from
// LoadTGA needs it set to get back the file's order.
bool SaveTGA(IStreamOut& stream, const RAWBitmap& bitmap, bool swapRedBlue)
{
    uint8_t header[kHeaderSize] = {};
    header[2] = 2;
    header[12] = uint8_t(bitmap.info.width);
    header[13] = uint8_t(bitmap.info.width >> 8);
    header[14] = uint8_t(bitmap.info.height);
    header[15] = uint8_t(bitmap.info.height >> 8);
    header[16] = 32;
    // Bit 0x20 puts the first row at the top, and the low 8 is the number of alpha bits.
    header[17] = 0x28;
    stream.Write(header, kHeaderSize);
    const size_t count = size_t(bitmap.info.width) * size_t(bitmap.info.height);
    const uint32_t* pixels = bitmap.GetPixels();
    for (size_t i = 0; i < count; ++i) {
        uint32_t p = pixels[i];
        // Bytes 0 and 2 change places and the other two stay: 0x11223344 becomes 0x11443322.
        if (swapRedBlue)
            p = (p & 0xFF00FF00u) | (p & 0xFF) << 16 | ((p >> 16) & 0xFF);
        stream.Write(&p, 4);
    }
    return true;
}

} // namespace StdLib
