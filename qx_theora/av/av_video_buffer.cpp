// A video buffer's textures: making them, the picture's upload with its
// repeated edges, and the colour table.
#include "qx_theora/av/av_video_buffer.h"

#include <algorithm>
#include <cstddef>

#include "platform/render_device.h"
#include "qx_theora/av/av_video_manager.h"
#include "qx_theora/av/internal/av_texture_lock.h"
#include "qx_theora/av/internal/av_video_quad.h"

namespace av {

namespace {

// Texels repeated past the picture's right and bottom edges, so that
// linear filtering at the border reads the picture's own colour.
constexpr uint32_t edgeTexels = 8;
constexpr uint32_t opaque = 0xFF000000u;

// A dynamic texture in the default pool can be locked for writing, but Direct3D 9 requires its
// release before the device is reset; releaseTextures and makeTextures are the two halves of that.
IDirect3DTexture9* makeTexture(IDirect3DDevice9* device, uint32_t width, uint32_t height)
{
    if (device == nullptr)
        return nullptr;
    return device->CreateTexture(width, height, 1, D3DUSAGE_DYNAMIC, D3DFMT_X8R8G8B8, D3DPOOL_DEFAULT);
}

// Takes the pointer by reference and nulls it, so a second release of the same member does
// nothing.
template <class Resource>
void release(Resource*& resource)
{
    if (resource != nullptr)
        resource->Release();
    resource = nullptr;
}

} // namespace

VideoBufferDevice::VideoBufferDevice(VideoManagerDevice& manager, uint32_t width, uint32_t height,
                                     uint32_t frameWidth, uint32_t frameHeight)
    : _manager(manager), _width(width), _height(height), _frameWidth(frameWidth), _frameHeight(frameHeight),
      _textureWidth(internal::nextPowerOfTwo(width)), _textureHeight(internal::nextPowerOfTwo(height))
{
    makeTextures();
}

VideoBufferDevice::~VideoBufferDevice() { releaseTextures(); }

void VideoBufferDevice::releaseTextures()
{
    release(_ySurface);
    release(_uvSurface);
    release(_tableSurface);
    release(_picture);
    release(_y);
    release(_uv);
    release(_table);
}

// All or nothing: if one texture or surface is missing, the rest are released too, and ready()
// then reports false. Starting with a release allows repeated calls.
bool VideoBufferDevice::makeTextures()
{
    releaseTextures();
    IDirect3DDevice9* device = _manager.device();
    _picture = makeTexture(device, _textureWidth, _textureHeight);
    _y = makeTexture(device, _textureWidth, _textureHeight);
    // Half of a texture side of 1 would be 0, so the side is kept at 1 or more; upload computes
    // the same sizes.
    _uv = makeTexture(device, std::max(_textureWidth / 2, 1u), std::max(_textureHeight / 2, 1u));
    _table = makeTexture(device, 256, 1);
    _ySurface = internal::levelSurface(_y);
    _uvSurface = internal::levelSurface(_uv);
    _tableSurface = internal::levelSurface(_table);
    if (!ready() || _ySurface == nullptr || _uvSurface == nullptr || _tableSurface == nullptr) {
        releaseTextures();
        return false;
    }
    // New textures do not have the old contents, so a table that was set is copied again from
    // _colors. The picture itself returns only with the next upload.
    return !_tableSet || uploadTable();
}

bool VideoBufferDevice::upload(const Planes& planes)
{
    if (_y == nullptr || _uv == nullptr || planes.y == nullptr || planes.u == nullptr || planes.v == nullptr)
        return false;
    // What the picture gives, never more than the planes hold.
    const uint32_t width = std::min(_width, uint32_t(std::max(planes.yWidth, 0)));
    const uint32_t height = std::min(_height, uint32_t(std::max(planes.yHeight, 0)));
    if (width == 0 || height == 0)
        return true;
    // The padding is cut to the room left in the texture: a picture 508 wide in a texture of 512
    // gets 4 extra texels, and one that fills it gets none.
    const uint32_t padX = std::min(edgeTexels, _textureWidth - width);
    const uint32_t padY = std::min(edgeTexels, _textureHeight - height);
    {
        internal::TextureLock lock(_ySurface);
        if (!lock.locked())
            return false;
        // Rows past the picture read its last row again: with height 240, rows 240 to 247 repeat
        // row 239.
        for (uint32_t row = 0; row < height + padY; ++row) {
            const uint8_t* in = planes.y + ptrdiff_t(std::min(row, height - 1)) * planes.yStride;
            uint32_t* out = lock.row(row);
            // The luma byte goes into all three colour channels: 0x80 becomes 0xFF808080.
            for (uint32_t x = 0; x < width; ++x)
                out[x] = opaque | uint32_t(in[x]) * 0x010101u;
            std::fill(out + width, out + width + padX, out[width - 1]);
        }
    }
    // Rounded up so that an odd last column keeps its chroma: 321 luma columns need 161, if the
    // plane has that many.
    const uint32_t uvWidth = std::min((width + 1) / 2, uint32_t(std::max(planes.uvWidth, 0)));
    const uint32_t uvHeight = std::min((height + 1) / 2, uint32_t(std::max(planes.uvHeight, 0)));
    if (uvWidth == 0 || uvHeight == 0)
        return true;
    const uint32_t uvTextureWidth = std::max(_textureWidth / 2, 1u), uvTextureHeight = std::max(_textureHeight / 2, 1u);
    // Half the luma padding, because one chroma texel spans two luma texels.
    const uint32_t uvPadX = std::min(edgeTexels / 2, uvTextureWidth - uvWidth);
    const uint32_t uvPadY = std::min(edgeTexels / 2, uvTextureHeight - uvHeight);
    internal::TextureLock lock(_uvSurface);
    if (!lock.locked())
        return false;
    for (uint32_t row = 0; row < uvHeight + uvPadY; ++row) {
        const ptrdiff_t from = ptrdiff_t(std::min(row, uvHeight - 1)) * planes.uvStride;
        const uint8_t* u = planes.u + from;
        const uint8_t* v = planes.v + from;
        uint32_t* out = lock.row(row);
        // Both chroma planes share one texture, U in red and V in green: 0x40 and 0xC0 give
        // 0xFF40C000.
        for (uint32_t x = 0; x < uvWidth; ++x)
            out[x] = opaque | uint32_t(u[x]) << 16 | uint32_t(v[x]) << 8;
        std::fill(out + uvWidth, out + uvWidth + uvPadX, out[uvWidth - 1]);
    }
    return true;
}

bool VideoBufferDevice::setColorTable(const uint32_t* table)
{
    // Only the flag is cleared; the entries and the table texture stay as they were.
    if (table == nullptr) {
        _tableSet = false;
        return true;
    }
    for (int i = 0; i < 256; ++i) {
        const uint32_t entry = table[i];
        // Swaps the lowest and third bytes and keeps the other two: 0x00112233 becomes 0x00332211.
        _colors[i] = (entry & 0xFF00FF00u) | (entry & 0xFFu) << 16 | (entry >> 16 & 0xFFu);
    }
    // Set before the upload, so that a table whose upload fails now is still tried again by
    // makeTextures.
    _tableSet = true;
    return uploadTable();
}

bool VideoBufferDevice::uploadTable()
{
    internal::TextureLock lock(_tableSurface);
    if (!lock.locked())
        return false;
    std::copy(_colors, _colors + 256, lock.row(0));
    return true;
}

} // namespace av
