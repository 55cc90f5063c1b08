// Surfaces and the back buffer as image files, through the image format
// of the name's extension.
#include <memory>

#include "io/file_stream.h"
#include "io/name.h"
#include "render/bitmap/bitmap_image.h"
#include "render/bitmap/bitmap_store.h"
#include "render/surface/surface.h"

namespace xRender {

namespace {

// The image of the file's extension on the file opened for writing; null
// (reported) for an extension no format has, or null when the file cannot
// be opened.
std::unique_ptr<xBitmap::eImage> OpenForWriting(const xIo::eFileName& name)
{
    const string extension = xIo::GetItem(name, xIo::eItemExtension);
    if (!xBitmap::FindImage(extension))
        return xBitmap::CreateImage(extension, nullptr);
    auto file = std::make_unique<xIo::eFileStream>();
    if (!file->Open(name, xIo::eModeWrite | xIo::eModeCreate | xIo::eModeRetry, xIo::defaultBufferSize))
        return nullptr;
    std::unique_ptr<xBitmap::eImage> image = xBitmap::CreateImage(extension, std::move(file));
    image->Name(name);
    return image;
}

// Closes the image's file; true when every byte went out.
bool Close(std::unique_ptr<xBitmap::eImage> image, bool stored)
{
    auto* file = static_cast<xIo::eFileStream*>(image->Stream());
    file->Close();
    return stored && !file->Enabled(xIo::eStateFailed);
}

}  // namespace

bool eSurface::SaveImage(const xIo::eFileName& name, const xBitmap::eStoreProcessor* processor) const
{
    if (!Readable()) {
        // A readable copy: of a compressed surface its pixels decoded, of a
        // target or a texture of another type a plain surface.
        auto* self = const_cast<eSurface*>(this);
        eSurface* copy = Compressed() ? self->GetRawSurface() : self->GetSurface(ST_IMAGE);
        if (copy == nullptr)
            return false;
        const bool saved = copy != this && copy->Readable() && copy->SaveImage(name, processor);
        copy->Release();
        return saved;
    }
    std::unique_ptr<xBitmap::eImage> image = OpenForWriting(name);
    if (!image)
        return false;
    const xBitmap::eStoreProcessor own(this);
    const bool stored = image->Store(const_cast<eSurface*>(this), {0, 0, size_.x, size_.y},
                                     processor != nullptr ? *processor : own);
    return Close(std::move(image), stored);
}

bool SaveScreenShot(const xIo::eFileName& name)
{
    std::unique_ptr<xBitmap::eImage> image = OpenForWriting(name);
    if (!image)
        return false;
    const bool stored = image->StoreWindow({}, xBitmap::eStoreProcessor());
    return Close(std::move(image), stored);
}

}  // namespace xRender
