// Surfaces and the back buffer as image files.
#include <cstring>
#include <vector>

#include "base/text.h"
#include "io/file_stream.h"
#include "platform/image_file.h"
#include "platform/render_memory.h"
#include "render/device/render_device.h"
#include "render/surface/internal/surface_texels.h"
#include "render/surface/surface.h"

namespace xRender {

namespace {

// The writer of a name's extension (the part from its last "."), case-blind.
bool WriterFor(const string& name, D3DXIMAGE_FILEFORMAT* writer)
{
    const size_t dot = name.rfind('.');
    if (dot == string::npos)
        return false;
    string extension = name.substr(dot);
    AsciiLower(&extension);
    if (extension == ".bmp")
        *writer = D3DXIFF_BMP;
    else if (extension == ".tga")
        *writer = D3DXIFF_TGA;
    else if (extension == ".dds")
        *writer = D3DXIFF_DDS;
    else
        return false;
    return true;
}

// Texels as a file image, written under the name.
bool Store(const xIo::eFileName& name, D3DXIMAGE_FILEFORMAT writer, const std::vector<uint32_t>& texels,
           uint32_t width, uint32_t height)
{
    auto* texture = new xPlatform::eMemoryTexture(width, height, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_SYSTEMMEM);
    auto* top = static_cast<xPlatform::eMemorySurface*>(texture->Level(0));
    std::memcpy(top->Texels(), texels.data(), texels.size() * sizeof(uint32_t));
    ID3DXBuffer* image = nullptr;
    const int32_t result = D3DXSaveTextureToFileInMemory(&image, writer, texture, nullptr);
    texture->Release();
    if (FAILED(result))
        return false;
    xIo::eFileStream file;
    bool stored = file.Open(name, xIo::eModeWrite | xIo::eModeCreate | xIo::eModeRetry, xIo::defaultBufferSize);
    if (stored) {
        file.Write(image->GetBufferPointer(), static_cast<int>(image->GetBufferSize()));
        file.Close();
        stored = !file.Enabled(xIo::eStateFailed);
    }
    image->Release();
    return stored;
}

}  // namespace

bool eSurface::SaveImage(const xIo::eFileName& name) const
{
    D3DXIMAGE_FILEFORMAT writer;
    std::vector<uint32_t> texels;
    D3DSURFACE_DESC desc;
    if (surface_ == nullptr || !WriterFor(name, &writer) || !xInternal::ReadTexels(surface_, &texels, &desc))
        return false;
    return Store(name, writer, texels, desc.Width, desc.Height);
}

bool SaveScreenShot(const xIo::eFileName& name)
{
    D3DXIMAGE_FILEFORMAT writer;
    IDirect3DSurface9* back = nullptr;
    if (dev == nullptr || !WriterFor(name, &writer) || FAILED(dev->Device()->GetBackBuffer(0, 0, &back)))
        return false;
    D3DSURFACE_DESC desc;
    back->GetDesc(&desc);
    // The back buffer read into system memory, opaque.
    auto* copy = new xPlatform::eMemorySurface(desc.Width, desc.Height, D3DFMT_A8R8G8B8, 0, D3DPOOL_SYSTEMMEM);
    const bool read = !FAILED(dev->Device()->GetRenderTargetData(back, copy));
    back->Release();
    std::vector<uint32_t> texels(copy->Texels(), copy->Texels() + size_t(desc.Width) * desc.Height);
    copy->Release();
    if (!read)
        return false;
    for (uint32_t& t : texels)
        t |= 0xFF000000u;
    return Store(name, writer, texels, desc.Width, desc.Height);
}

}  // namespace xRender
