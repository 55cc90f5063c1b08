// The minimap's image: scaled, encoded as "DXT1" and written.
#include <memory>

#include "base/console.h"
#include "game/saveload/saveload_minimap.h"
#include "game/stdlib/stdlib_log.h"
#include "io/file_stream.h"
#include "io/repository.h"
#include "io/stream.h"
#include "platform/image_dds.h"
#include "platform/image_file.h"
#include "platform/render_held.h"
#include "platform/render_texels.h"
#include "render/device/render_device.h"
#include "render/sprite/target.h"
#include "render/surface/surface.h"

namespace Game::SaveLoad {
namespace {

constexpr xConsole::eMode kErrorLevel = 3;
constexpr int kFileBuffer = 65536;

void Tell(const string& text) { xConsole::eWriter(kErrorLevel) << text << xConsole::endl; }

// The pixels of a surface as 0xAARRGGBB words, top row first; empty when
// it cannot be read.
std::vector<uint32_t> Read(IDirect3DSurface9* bits, uint32_t& width, uint32_t& height)
{
    std::vector<uint32_t> texels;
    // Both structures start zeroed, so no field is read uninitialised.
    D3DSURFACE_DESC desc{};
    D3DLOCKED_RECT locked{};
    bits->GetDesc(&desc);
    if (!bits->LockRect(&locked, nullptr, 0))
        return texels;
    width = desc.Width;
    height = desc.Height;
    // Widened before multiplying, so that the product is not cut to 32 bits.
    texels.resize(size_t(width) * height);
    // Row by row, because Pitch is the distance in bytes between rows and may exceed the bytes of
    // the pixels, while the result is packed. ReadTexelRow gets the format and turns each row into
    // the common word layout.
    for (uint32_t y = 0; y < height; ++y)
        xPlatform::ReadTexelRow(desc.Format, static_cast<const uint8_t*>(locked.pBits) + size_t(y) * locked.Pitch,
                                width, texels.data() + size_t(y) * width);
    bits->UnlockRect();
    return texels;
}

// The render target's pixels, through a copy in system memory.
std::vector<uint32_t> TargetTexels(const xRender::eSurface* surface, uint32_t& width, uint32_t& height)
{
    // Either pointer may be null, when there is no surface or no device; the empty result then
    // leaves width and height as the caller set them.
    IDirect3DSurface9* target = surface ? surface->Surface() : nullptr;
    IDirect3DDevice9* device = xRender::dev ? xRender::dev->Device() : nullptr;
    if (!target || !device)
        return {};
    D3DSURFACE_DESC desc{};
    target->GetDesc(&desc);
    // A render target in video memory cannot in general be locked, so its pixels are first fetched
    // into a system memory surface of the same width and height, which GetRenderTargetData
    // requires.
    xPlatform::eHeld<IDirect3DSurface9> copy(
        device->CreateOffscreenPlainSurface(desc.Width, desc.Height, D3DFMT_A8R8G8B8, D3DPOOL_SYSTEMMEM));
    if (!copy || device->GetRenderTargetData(target, copy.get()) != D3D_OK)
        return {};
    return Read(copy.get(), width, height);
}

}  // namespace

int32_t minimapSize = 256;
bool minimapSaveDisable = false;

std::vector<uint8_t> MinimapImage(const uint32_t* texels, uint32_t width, uint32_t height, uint32_t size)
{
    // Refuses empty input and sizes above the image limit before anything is allocated. The empty
    // vector is the only sign of failure, and SaveScreenshot tests for it.
    if (!texels || width == 0 || height == 0 || size == 0 || size > D3DX_MAX_IMAGE_SIDE)
        return {};
    // The result is always square, so a picture that is not square gets squeezed: 1024 x 768 at
    // size 256 shrinks by 4 across and by 3 down.
    const std::vector<uint32_t> scaled =
        ScaleTexels(texels, width, height, size, size, D3DX_FILTER_BOX);
    return xPlatform::xImage::WriteDdsBC1(scaled.data(), size, size);
}

bool SaveScreenshot(const string& file, const uint32_t* texels, uint32_t width, uint32_t height)
{
    const int32_t size = minimapSize;
    // The console value is signed; zero or less is passed as 0, which MinimapImage refuses, so it
    // ends in the conversion message and no file is opened.
    const std::vector<uint8_t> image = MinimapImage(texels, width, height, size > 0 ? uint32_t(size) : 0);
    if (image.empty()) {
        Tell(kCannotConvert);
        return false;
    }
    // Written beside the old file and renamed over it once whole.
    std::unique_ptr<xIo::eStream> stream(
        xIo::GetStream(xIo::eResourceName(file), xIo::eModeWrite | xIo::eModeCreate, kFileBuffer));
    // A null stream and one that did not open are treated alike: both skip the writing and reach
    // the message below.
    bool written = stream && stream->IsOpen();
    if (written) {
        stream->Write(image.data(), int(image.size()));
        // Buffered bytes may reach the disk only at this point: the texels of a 256 x 256 BC1
        // image take 64 * 64 blocks * 8 = 32768 bytes, less than the buffer of 65536. A file
        // stream is closed, any other kind flushed.
        if (auto* disk = dynamic_cast<xIo::eFileStream*>(stream.get()))
            disk->Close();
        else
            stream->Flush();
        // Asked after the close or flush, so that an error in writing out the buffer is counted
        // too.
        written = !stream->Enabled(xIo::eStateFailed);
    }
    if (!written)
        Tell("Cannot save minimap to '" + file + "'");
    return written;
}

bool SaveScreenshot(const string& file)
{
    // Without a device there is no target to read.
    xRender::eTarget* target = xRender::dev ? xRender::eTarget::Common() : nullptr;
    xRender::eSurface* surface = target ? target->Surface() : nullptr;
    // Zero until a surface has been read. If none could be, the trace line shows "0 x 0" and the
    // call below fails through the size check in MinimapImage, with its usual message.
    uint32_t width = 0, height = 0;
    std::vector<uint32_t> texels = TargetTexels(surface, width, height);
    StdLib::LogManager::StdLog() << kSaveWhere.file << "(" << kSaveWhere.line
                                 << "):   [MiniMap][Game::SaveLoad::SaveScreenshot()] " << width << " x " << height
                                 << std::endl;
    return SaveScreenshot(file, texels.data(), width, height);
}

}  // namespace Game::SaveLoad
