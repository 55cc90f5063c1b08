#pragma once
// Bitmaps through the render device: image files decoded into bitmaps,
// bitmaps and surfaces saved as image files, and surface conversions. Every
// failed device or image call is reported (RENDER_DX_ASSERT) and makes the
// operation answer false; textures are made in system memory.
//
//     StdLib::Dx9Saver minimap(D3DXIFF_DDS, D3DFMT_DXT1, device);
//     picture.Fill(0xFFFFFFFF, 0xFF000000);
//     picture.SaveFile("save/slot1/minimap.dds", &minimap);
#include "game/game_api.h"
#include "game/stdlib/stdlib_raw_bitmap.h"
#include "platform/image_file.h"

namespace StdLib {

// Any image file the device's helpers read, as A8R8G8B8 pixels.
class GAME_API Dx9Loader : public IRAWLoader {
public:
    explicit Dx9Loader(IDirect3DDevice9* device) : device_(device) {}
    bool Load(IStreamIn& stream, RAWBitmap& bitmap) override;

private:
    IDirect3DDevice9* device_;
};

// A8R8G8B8 bitmaps written as image files of one file and pixel format.
class GAME_API Dx9Saver : public IRAWSaver {
public:
    Dx9Saver(D3DXIMAGE_FILEFORMAT fileFormat, D3DFORMAT pixelFormat, IDirect3DDevice9* device)
        : device_(device), fileFormat_(fileFormat), pixelFormat_(pixelFormat)
    {
    }
    bool Save(IStreamOut& stream, const RAWBitmap& bitmap) override;

private:
    IDirect3DDevice9* device_;
    D3DXIMAGE_FILEFORMAT fileFormat_;
    D3DFORMAT pixelFormat_;
};

// The surface converted to A8R8G8B8 at width x height into the bitmap.
GAME_API bool CopyToBitmap(IDirect3DSurface9* surface, int width, int height, RAWBitmap& bitmap,
                           IDirect3DDevice9* device);
// A new one-level texture of the size and format holding the surface
// (filtered when the sizes differ).
GAME_API bool ChangeSurfaceFormat(IDirect3DDevice9* device, IDirect3DSurface9* pSurf, IDirect3DTexture9** ppResult,
                                  int iWidth, int iHeight, D3DFORMAT iFmt);
// A new texture of that many levels, each holding the same level of pSrc.
GAME_API bool ChangeSurfaceFormat(IDirect3DDevice9* device, IDirect3DTexture9* pSrc, IDirect3DTexture9** ppResult,
                                  int iWidth, int iHeight, int iNumMips, D3DFORMAT iFmt);
// Converts the texture in place; on failure the old one stays.
GAME_API bool PackerChangeFormat(IDirect3DDevice9* device, IDirect3DTexture9** ppPacked, int iWidth, int iHeight,
                                 D3DFORMAT iFmt, int iNumMips);
// Converted, then written as an image file.
GAME_API bool SaveTextureToFile(IDirect3DTexture9* texture, const char* fileName, D3DXIMAGE_FILEFORMAT fileFormat,
                                int width, int height, int levels, D3DFORMAT format, IDirect3DDevice9* device);
GAME_API bool SaveSurfaceToFile(IDirect3DSurface9* surface, const char* fileName, D3DXIMAGE_FILEFORMAT fileFormat,
                                int width, int height, D3DFORMAT format, IDirect3DDevice9* device);

} // namespace StdLib
