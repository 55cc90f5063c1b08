#pragma once
// A track's pictures on the render device: the luma and chroma planes in
// textures of power-of-two sizes, drawn as one quad through the colour
// shader, optionally through a colour table.
//
//     av::VideoBufferDevice* picture = av::videoManager()->createVideoBuffer(320, 240, 320, 240);
//     picture->upload(planes);
//     picture->draw(-1, -1, -1, -1);   // fitted into the render target
#include <cstdint>

#include "qx_theora/av/av_planes.h"

class IDirect3DSurface9;
class IDirect3DTexture9;

namespace av {

class VideoManagerDevice;

class VideoBufferDevice {
public:
    // A picture of width x height of which frameWidth x frameHeight show;
    // ready() is false when a texture could not be made.
    VideoBufferDevice(VideoManagerDevice& manager, uint32_t width, uint32_t height, uint32_t frameWidth,
                      uint32_t frameHeight);
    ~VideoBufferDevice();
    VideoBufferDevice(const VideoBufferDevice&) = delete;
    VideoBufferDevice& operator=(const VideoBufferDevice&) = delete;

    // Copies a picture into the textures, repeating the edge texels; false
    // when a texture is missing or cannot be locked.
    bool upload(const Planes& planes);
    // On a device of the module's own: brings a lost or resized device
    // back, then clears, draws and presents.
    void present(int32_t x, int32_t y, int32_t width, int32_t height);
    // Draws the picture into the current target: all four -1 fit it there,
    // keeping its aspect; otherwise it fills the rectangle.
    void draw(int32_t x, int32_t y, int32_t width, int32_t height);
    // Looks every channel up in 256 entries (red and blue swapped into the
    // texture's order); null stops the look-up. False when it cannot be
    // uploaded.
    bool setColorTable(const uint32_t* table);

    bool ready() const { return _y != nullptr && _uv != nullptr && _table != nullptr && _picture != nullptr; }
    uint32_t textureWidth() const { return _textureWidth; }
    uint32_t textureHeight() const { return _textureHeight; }
    bool hasColorTable() const { return _tableSet; }
    // The table as kept, in the texture's order.
    const uint32_t* colorTable() const { return _colors; }

    // The device's loss and return: the textures go, then come back with
    // the table uploaded again.
    void releaseTextures();
    bool makeTextures();

private:
    bool uploadTable();

    VideoManagerDevice& _manager;
    uint32_t _width, _height;
    uint32_t _frameWidth, _frameHeight;
    uint32_t _textureWidth, _textureHeight;
    IDirect3DTexture9* _picture = nullptr;
    IDirect3DTexture9* _y = nullptr;
    IDirect3DTexture9* _uv = nullptr;
    bool _tableSet = false;
    IDirect3DTexture9* _table = nullptr;
    // The level surfaces the uploads lock, held with their textures.
    IDirect3DSurface9* _ySurface = nullptr;
    IDirect3DSurface9* _uvSurface = nullptr;
    IDirect3DSurface9* _tableSurface = nullptr;
    uint32_t _colors[256] = {};
};

} // namespace av
