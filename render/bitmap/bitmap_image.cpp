// The image-format registry and the opening of image files.
#include "render/bitmap/bitmap_image.h"

#include "base/format.h"
#include "base/intrusive_registrator_head.h"
#include "io/name.h"
#include "io/repository.h"
#include "render/bitmap/internal/image_pixels.h"

// Finds the image class for a file extension and opens files through it. FindImage walks the
// registry, CreateImage adds the stream, and OpenImage puts the checks, the stream, the name and
// the header reading in order.
INTRUSIVE_REGISTRY(RENDER_API, xRender::xBitmap::eImageInfo, xRender::xBitmap::eImage);

namespace xRender::xBitmap {

namespace {

constexpr xDebug::eWhere kUnknownImage{"bitmap_image", 40};
constexpr xDebug::eWhere kNotOpened{"bitmap_image", 58};
// The buffer of every image stream.
constexpr int kImageBuffer = 32768;

}  // namespace

eImage::~eImage() = default;

// Goes with HasOwnTexture answering false; a format that overrides one should override both.
eSurface* eImage::CreateOwnTexture(const eSurfaceFormat&, int) { return nullptr; }

std::unique_ptr<eImage> FindImage(const string& extension)
{
    for (const eImageInfo& info : eImage::IR_Infos())
        if (extension == info.key)
            return std::unique_ptr<eImage>(info.creator());
    return nullptr;
}

std::unique_ptr<eImage> CreateImage(const string& extension, std::unique_ptr<xIo::eStream> stream)
{
    std::unique_ptr<eImage> image = FindImage(extension);
    if (!image) {
        xInternal::Refuse(kUnknownImage, format("%1%: unknown bitmap image") % extension);
        return nullptr;
    }
    image->Attach(std::move(stream));
    return image;
}

std::unique_ptr<eImage> OpenImage(const string& name, eOpenMode mode)
{
    const xIo::eResourceName resource(name);
    const string extension = xIo::GetItem(resource, xIo::eItemExtension);
    // Tested before the stream is opened, so writing under an unknown extension does not create a
    // file.
    if (!FindImage(extension)) {
        xInternal::Refuse(kUnknownImage, format("%1%: unknown bitmap image") % extension);
        return nullptr;
    }
    const int streamMode = mode == eOpenRead ? xIo::eModeRead
                           : mode == eOpenWrite ? xIo::eModeWrite | xIo::eModeCreate
                                                : 0;
    // Only reading needs an existing resource, as writing creates it.
    if (mode == eOpenRead && !xIo::xRepository::Exist(resource)) {
        xInternal::Refuse(kNotOpened, format("%1%: cannot open the image") % name);
        return nullptr;
    }
    std::unique_ptr<xIo::eStream> stream(xIo::GetStream(resource, streamMode, kImageBuffer));
    if (!stream || !stream->IsOpen())
        return nullptr;
    std::unique_ptr<eImage> image = CreateImage(extension, std::move(stream));
    // The extension was tested above, so the image is not null. The name must be set before
    // ReadHeader, whose messages use it.
    image->Name(name);
    if (mode == eOpenRead && !image->ReadHeader())
        return nullptr;
    return image;
}

}  // namespace xRender::xBitmap
