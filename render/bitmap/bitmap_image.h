#pragma once
// Image files: one class per file format, registered under its extension
// with the dot (".bmp", ".dds", ".jpg", ".tga"); the extension of a name
// alone chooses the format. An image reads its header when opened for
// reading, then gives its size and draws its pixels into a rectangle of a
// surface; or it stores a surface, or the back buffer, as a file.
//
//     std::unique_ptr<xRender::xBitmap::eImage> image =
//         xRender::xBitmap::OpenImage("/texture/fx/fire.tga", xRender::xBitmap::eOpenRead);
//     if (image) image->Load(surface, {0, 0, image->Size().x, image->Size().y});
//
// A file whose header fails a check is reported (a warning of level 0 with
// the file's name) and refused: OpenImage answers null, Load false.
#include <cstdint>
#include <memory>

#include "base/intrusive_registrator.h"
#include "base/point2.h"
#include "base/string.h"
#include "io/stream.h"
#include "loombase/rect_allocator.h"
#include "render/render_api.h"
#include "render/surface/surface_format.h"

namespace xRender {

class eSurface;

namespace xBitmap {

class eImage;
class eStoreProcessor;

using eImageInfo = eIntrusiveRegInfo<eImage, const char*>;

}  // namespace xBitmap
}  // namespace xRender

INTRUSIVE_REGISTRY_DECLARE(RENDER_API, xRender::xBitmap::eImageInfo, xRender::xBitmap::eImage);

namespace xRender::xBitmap {

// The largest width or height an image file may give.
constexpr int kMostImageSide = 4096;

class RENDER_API eImage : public eIR_ItemEx<eImageInfo> {
public:
    eImage() = default;
    ~eImage() override;
    eImage(const eImage&) = delete;
    eImage& operator=(const eImage&) = delete;

    // Width and height in pixels.
    virtual ePoint2Generic<int> Size() const = 0;
    // The pixels into the rectangle of the surface, clipped to the image;
    // false (reported) when the file's data fails a check.
    virtual bool Load(eSurface* target, const eRect& rect) = 0;
    // The back buffer's rectangle as a file; true when written.
    virtual bool StoreWindow(const eRect& rect, const eStoreProcessor& processor) = 0;
    // The surface's rectangle as a file, its pixels chosen by the processor.
    virtual bool Store(eSurface* source, const eRect& rect, const eStoreProcessor& processor) = 0;
    // True when CreateOwnTexture is to be used instead of Load.
    virtual bool HasOwnTexture() const { return false; }
    // A new texture of the file's own levels, the first qualityLevel ones
    // skipped (none with SF_NO_QUALITY); null when refused.
    virtual eSurface* CreateOwnTexture(const eSurfaceFormat& format, int qualityLevel);
    // Reads and checks the header and leaves the stream at the pixel data;
    // false (reported) at the first failed check.
    virtual bool ReadHeader() = 0;

    // The stream read or written, owned.
    void Attach(std::unique_ptr<xIo::eStream> stream) { stream_ = std::move(stream); }
    xIo::eStream* Stream() const { return stream_.get(); }
    // The name it was opened with, for messages.
    const string& Name() const { return name_; }
    void Name(const string& name) { name_ = name; }

protected:
    std::unique_ptr<xIo::eStream> stream_;
    string name_;
};

// How OpenImage opens the resource.
enum eOpenMode : int {
    eOpenRead = 0,   // for reading; the header is read
    eOpenWrite = 1,  // for writing, the file created
    eOpenPlain = 2,  // opened as it is
};

// A new object of the format registered under the extension (compared
// exactly), or null.
RENDER_API std::unique_ptr<eImage> FindImage(const string& extension);
// FindImage with the stream given to it; an unknown extension reports
// "%1%: unknown bitmap image" and answers null (the stream is closed).
RENDER_API std::unique_ptr<eImage> CreateImage(const string& extension, std::unique_ptr<xIo::eStream> stream);
// Opens the resource, makes the image of its extension and, for reading,
// reads its header; null when any step fails (reported).
RENDER_API std::unique_ptr<eImage> OpenImage(const string& name, eOpenMode mode);

// An uncompressed TGA header for the size and depth (type 3 for one byte a
// pixel, else 2; descriptor 0x20: rows top first) written to a new stream
// the caller owns; null for a size of 0 or above 65535, a depth other than
// 1, 3 or 4, or a resource that cannot be opened.
RENDER_API std::unique_ptr<xIo::eStream> StoreImageTgaHeader(const string& name, int width, int height,
                                                             int bytesPerPixel);

}  // namespace xRender::xBitmap
