#pragma once
// What the image fuzz targets share: the input written to a resource of
// the format's extension, opened as a frame is, then drawn into a surface
// of its size, or made into its own texture at two quality levels. Any
// input must end in pixels or in a refusal, never in a crash, a read past
// the data or an allocation beyond what its size allows.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "render/bitmap/bitmap_image.h"
#include "render/device/render_device.h"
#include "render/surface/surface.h"
#include "tests/support/fuzz_default_handler.h"
#include "tests/support/fuzz_file.h"
#include "tests/support/fuzz_input.h"

namespace xFuzz {

// Opens the resource as an image, makes its own textures and loads it into
// a surface of its size.
inline void DecodeImage(const char* resource)
{
    std::unique_ptr<xRender::xBitmap::eImage> image = xRender::xBitmap::OpenImage(resource, xRender::xBitmap::eOpenRead);
    if (!image)
        return;
    const ePoint2Generic<int> side = image->Size();
    if (image->HasOwnTexture()) {
        for (int quality : {0, 3})
            if (xRender::eSurface* own = image->CreateOwnTexture({xRender::ST_MANAGED_TEXTURE, xRender::SF_ALPHA}, quality))
                own->Release();
    }
    auto* surface = new xRender::eSurface(side, {xRender::ST_MANAGED_TEXTURE, xRender::SF_ALPHA});
    image->Load(surface, {0, 0, side.x, side.y});
    surface->Release();
}

// With seconds, the input is decoded once more in a child under the
// handler a program has when it installs none, within that bound.
inline int FuzzImage(const eInputFile& file, const char* resource, const uint8_t* data, size_t size,
                     unsigned seconds = 0)
{
    static xRender::eHeadlessDevice headless;
    file.Write(data, size);
    file.Remount();
    try {
        DecodeImage(resource);
    } catch (const eFuzzError&) {
    }
    if (seconds != 0)
        OnceUnderDefaultHandler([&] { DecodeImage(resource); }, seconds);
    return 0;
}

}  // namespace xFuzz
