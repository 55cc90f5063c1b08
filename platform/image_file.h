#pragma once
// Our version of the image helpers the game calls beside the render
// device: image files read from memory into A8R8G8B8 textures (DDS, 32- and
// 24-bit uncompressed TGA, 24- and 32-bit uncompressed BMP), surfaces
// loaded into one another with a tent filter, byte buffers, and textures
// saved as file images in memory (DDS, with BC1 for DXT1 textures, and
// 32-bit TGA and BMP). Every call answers a D3DRESULT.
//
//     IDirect3DTexture9* texture = nullptr;
//     if (FAILED(D3DXCreateTextureFromFileInMemoryEx(&device, bytes, size, 0, 0, 1, 0, D3DFMT_A8R8G8B8,
//                                                    D3DPOOL_SYSTEMMEM, D3DX_FILTER_NONE, D3DX_FILTER_NONE,
//                                                    0, &info, nullptr, &texture))) ...
#include <cstdint>
#include <vector>

#include "platform/platform_api.h"
#include "platform/render_device.h"
#include "platform/render_result.h"

enum D3DXIMAGE_FILEFORMAT : uint32_t {
    D3DXIFF_BMP = 0,
    D3DXIFF_JPG = 1,
    D3DXIFF_TGA = 2,
    D3DXIFF_PNG = 3,
    D3DXIFF_DDS = 4,
};

constexpr uint32_t D3DX_FILTER_NONE = 1;
constexpr uint32_t D3DX_FILTER_TRIANGLE = 4;
// Each target texel the mean of the source box it covers, every source
// texel weighed by the part of it inside.
constexpr uint32_t D3DX_FILTER_BOX = 5;
// The bits of a filter word that name the filter; the others are flags.
constexpr uint32_t D3DX_FILTER_KIND_MASK = 0xFF;

// What an image file holds.
struct D3DXIMAGE_INFO {
    uint32_t Width = 0;
    uint32_t Height = 0;
    uint32_t Depth = 1;
    uint32_t MipLevels = 1;
    D3DFORMAT Format = D3DFMT_UNKNOWN;
    D3DXIMAGE_FILEFORMAT ImageFileFormat = D3DXIFF_BMP;
};

// A block of bytes with a reference count.
class PLATFORM_API ID3DXBuffer : public IDeviceResource {
public:
    explicit ID3DXBuffer(uint32_t size) : bytes_(size) {}
    void* GetBufferPointer() { return bytes_.data(); }
    uint32_t GetBufferSize() const { return static_cast<uint32_t>(bytes_.size()); }
    // The helpers that write file images size the block to what they wrote.
    std::vector<uint8_t>& Bytes() { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

// The largest side an image file may give; larger ones are invalid data.
constexpr uint32_t D3DX_MAX_IMAGE_SIDE = 16384;

PLATFORM_API int32_t D3DXGetImageInfoFromFileInMemory(const void* data, uint32_t size, D3DXIMAGE_INFO* info);
// The image's top level as texels 0xAARRGGBB, top row first, without a
// device (an image without alpha reads as opaque).
PLATFORM_API int32_t ReadImageTexels(const void* data, uint32_t size, D3DXIMAGE_INFO* info,
                                     std::vector<uint32_t>* texels);
// A texture of the image's top level converted to A8R8G8B8 (format must be
// D3DFMT_A8R8G8B8 or D3DFMT_UNKNOWN); a width or height of 0 takes the
// image's, another size is reached with the tent filter.
PLATFORM_API int32_t D3DXCreateTextureFromFileInMemoryEx(IDirect3DDevice9* device, const void* data, uint32_t size,
                                                         uint32_t width, uint32_t height, uint32_t levels,
                                                         uint32_t usage, D3DFORMAT format, D3DPOOL pool,
                                                         uint32_t filter, uint32_t mipFilter, uint32_t colorKey,
                                                         D3DXIMAGE_INFO* info, void* palette,
                                                         IDirect3DTexture9** texture);
// Loads the whole source into the whole target, scaled when the sizes
// differ with the box filter when the filter names it, else the tent
// filter; a target without alpha reads as opaque. Rectangles and palettes
// must be null.
PLATFORM_API int32_t D3DXLoadSurfaceFromSurface(IDirect3DSurface9* target, const void* targetPalette,
                                                const void* targetRect, IDirect3DSurface9* source,
                                                const void* sourcePalette, const void* sourceRect, uint32_t filter,
                                                uint32_t colorKey);
// Texels 0xAARRGGBB (top row first) scaled to the size with the filter (the
// box filter or else the tent filter), as D3DXLoadSurfaceFromSurface scales.
PLATFORM_API std::vector<uint32_t> ScaleTexels(const uint32_t* texels, uint32_t width, uint32_t height,
                                               uint32_t toWidth, uint32_t toHeight, uint32_t filter);
PLATFORM_API int32_t D3DXCreateBuffer(uint32_t size, ID3DXBuffer** buffer);
// The texture's top level as a file image in a new buffer.
PLATFORM_API int32_t D3DXSaveTextureToFileInMemory(ID3DXBuffer** buffer, D3DXIMAGE_FILEFORMAT format,
                                                   IDirect3DTexture9* texture, const void* palette);
