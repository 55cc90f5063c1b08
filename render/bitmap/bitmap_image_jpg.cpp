// JPG files, through the platform's JPEG codec; written at its fixed
// quality.
#include <vector>

#include "base/format.h"
#include "platform/image_jpeg.h"
#include "render/bitmap/bitmap_image.h"
#include "render/bitmap/bitmap_store.h"
#include "render/bitmap/internal/image_formats.h"
#include "render/bitmap/internal/image_pixels.h"
#include "render/surface/surface.h"
#include "render/surface/surface_iterator.h"

namespace xRender::xBitmap::xInternal {

namespace {

constexpr xDebug::eWhere kNotJpg{"bitmap_image_jpg", 20};
// No JPEG file of an accepted size needs more than its pixels' bytes.
constexpr size_t kMostFileBytes = size_t(kMostImageSide) * kMostImageSide * 4;

// ReadHeader takes the whole file into file_ and asks the codec only for the size; Load decodes
// the pixels later from those same bytes. So ReadHeader has to succeed before Load, which does not
// touch the stream again.
class eImageJPG : public eImage {
public:
    const eImageInfo* IR_Info() const override { return InfoOf(".jpg"); }
    const char* IR_Id() const override { return ".jpg"; }
    ePoint2Generic<int> Size() const override { return {int(width_), int(height_)}; }

    bool ReadHeader() override
    {
        file_ = ReadWhole(*stream_, kMostFileBytes);
        // The sides are bounded here, before anyone sizes a surface by them.
        if (!xPlatform::xImage::JpegSize(file_.data(), file_.size(), &width_, &height_) ||
            width_ > uint32_t(kMostImageSide) || height_ > uint32_t(kMostImageSide))
            return NotJpg();
        return true;
    }

    bool Load(eSurface* target, const eRect& rect) override
    {
        // Straight into a 4-byte surface's rows where the whole image fits.
        {
            // The braces end the iterator's life before PutTexels below gets the same surface.
            eSurfaceIterator it(target);
            // DecodeJpegInto is given no rectangle to clip to, so the image must lie inside both
            // the rectangle and the surface. On a 128 by 64 surface an image of 100 by 50 at (10,
            // 10) ends at (110, 60) and passes; at (40, 10) it would end at 140 and takes the path
            // below. The pitch must divide by 4 because it is handed on in words: 512 bytes become
            // 128.
            if (it.Base() != nullptr && it.PixelDepth() == 4 && !target->Compressed() && rect.left >= 0 &&
                rect.top >= 0 && rect.Width() >= int(width_) && rect.Height() >= int(height_) &&
                rect.left + int(width_) <= target->DXSize().x && rect.top + int(height_) <= target->DXSize().y &&
                it.LinePitch() % 4 == 0)
                return xPlatform::xImage::DecodeJpegInto(file_.data(), file_.size(), width_, height_,
                                                         reinterpret_cast<uint32_t*>(&*it(rect.left, rect.top).Current()),
                                                         size_t(it.LinePitch() / 4)) ||
                       NotJpg();
        }
        std::vector<uint32_t> texels;
        uint32_t w = 0, h = 0;
        if (!xPlatform::xImage::DecodeJpeg(file_.data(), file_.size(), uint32_t(kMostImageSide), &w, &h, &texels))
            return NotJpg();
        PutTexels(target, rect, {int(w), int(h)}, texels.data());
        return true;
    }

    bool Store(eSurface* source, const eRect& rect, const eStoreProcessor&) override
    {
        std::vector<uint32_t> texels;
        std::vector<uint8_t> file;
        // The texels are passed with the rectangle's width as the distance between rows. Nothing
        // goes to the stream unless both steps succeed.
        if (!ReadTexels(source, rect, &texels) ||
            !xPlatform::xImage::EncodeJpeg(texels.data(), uint32_t(rect.Width()), uint32_t(rect.Height()),
                                           size_t(rect.Width()), &file))
            return false;
        stream_->Write(file.data(), int(file.size()));
        return true;
    }

    bool StoreWindow(const eRect& rect, const eStoreProcessor& processor) override
    {
        eSurface* back = ReadBackBuffer();
        if (back == nullptr)
            return false;
        // An empty rectangle stands for the whole back buffer.
        const eRect whole = rect.Empty() ? eRect{0, 0, back->Size().x, back->Size().y} : rect;
        const bool stored = Store(back, whole, processor);
        // The surface is released whether or not the store succeeded, hence the result kept in a
        // variable.
        back->Release();
        return stored;
    }

private:
    bool NotJpg() { return Refuse(kNotJpg, format("Resource '%1%' is not a JPG image") % name_); }

    std::vector<uint8_t> file_;
    uint32_t width_ = 0;
    uint32_t height_ = 0;
};

}  // namespace

eImage* NewImageJPG() { return new eImageJPG; }

}  // namespace xRender::xBitmap::xInternal
