#pragma once
// The game's plain image in memory: 32 bits a pixel, row 0 first, no
// padding; pixel (x, y) is element y * width + x. The byte order within a
// pixel is the loader's (the Direct3D loaders and the DDS loader give
// 0xAARRGGBB: bytes blue, green, red, alpha).
//
//     StdLib::RAWBitmap cursor;
//     StdLib::DDSLoader dds;
//     if (cursor.LoadFile("interface/cursor/mcursors.dds", &dds)) ...
//     cursor.Fill(0xFFFFFFFF, 0xFF000000);   // opaque
#include <cstdint>
#include <memory>

#include "game/game_api.h"

namespace StdLib {

class IStreamIn;
class IStreamOut;
class RAWBitmap;

class GAME_API IRAWLoader {
public:
    virtual ~IRAWLoader();
    virtual bool Load(IStreamIn& stream, RAWBitmap& bitmap) = 0;
};

class GAME_API IRAWSaver {
public:
    virtual ~IRAWSaver();
    virtual bool Save(IStreamOut& stream, const RAWBitmap& bitmap) = 0;
};

// The largest side a loader accepts from a file.
constexpr int kMaxImageSide = 16384;

class GAME_API RAWBitmap {
public:
    struct Info {
        int32_t width = 0;
        int32_t height = 0;
    };

    RAWBitmap() = default;
    RAWBitmap(int width, int height) { Create(width, height); }
    RAWBitmap(const char* fileName, IRAWLoader* loader) { LoadFile(fileName, loader); }
    RAWBitmap(const RAWBitmap&) = delete;
    RAWBitmap& operator=(const RAWBitmap&) = delete;

    // Pixels of undefined value; false (and empty) for a negative side or
    // more than 2^28 pixels.
    bool Create(int width, int height);
    void Clear();
    // Mask 0 changes nothing; else pixel = (pixel & ~mask) | (color & mask).
    void Fill(uint32_t color, uint32_t mask);
    // Exchanges bytes 0 and 2 of every pixel.
    void SwapRedBlue();
    bool Load(IStreamIn& stream, IRAWLoader* loader);
    // Clears first; false for a null or empty name or a file that does not
    // open.
    bool LoadFile(const char* fileName, IRAWLoader* loader);
    bool SaveFile(const char* fileName, IRAWSaver* saver) const;

    // The pixel at (x mod width, y mod height), x and y taken as unsigned;
    // asserts a non-empty image (0 for an empty one).
    uint32_t GetColorCycled(int x, int y) const;
    // The pixel at (x, y); asserts the range (0 outside).
    uint32_t GetColorSafe(int x, int y) const;
    bool ValidRange(int x, int y) const
    {
        return uint32_t(x) < uint32_t(info.width) && uint32_t(y) < uint32_t(info.height);
    }
    // The four neighbours (wrapping) weighted byte by byte, each
    // contribution truncated after each weight, added as 8-bit values.
    uint32_t SampleBilinear(float x, float y) const;
    // Resampled bilinearly to at most 8192 a side; a side below 2 (the
    // scale divides by side - 1) is refused with false and a report.
    bool Enlarge(int newWidth, int newHeight);
    // Each target pixel the truncated mean of its source box; a side below
    // 1 is refused with false and a report.
    bool Shrink(int newWidth, int newHeight);

    uint32_t* GetPixels() { return pixels_.get(); }
    const uint32_t* GetPixels() const { return pixels_.get(); }

    Info info;

private:
    // Takes over the pixels and size of another bitmap.
    void Take(RAWBitmap& other);

    std::unique_ptr<uint32_t[]> pixels_;
};

// Uncompressed 32-bit true-colour TGA (type 2, descriptor 0x28: 8 alpha
// bits, top-left origin). The loader requires that header form with 32
// bits a pixel and sides of 1 ... 16384 within what the stream holds, and
// exchanges red and blue; the saver exchanges them only when asked.
GAME_API bool LoadTGA(IStreamIn& stream, RAWBitmap& bitmap);
GAME_API bool SaveTGA(IStreamOut& stream, const RAWBitmap& bitmap, bool swapRedBlue);

} // namespace StdLib
