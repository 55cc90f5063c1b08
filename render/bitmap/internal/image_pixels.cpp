// What the image formats share.
#include "render/bitmap/internal/image_pixels.h"

#include <algorithm>

#include "render/device/render_device.h"
#include "render/surface/surface.h"

namespace xRender::xBitmap::xInternal {

// Members are initialised in the order the class declares them, so mask_ must stay declared before
// state_, which is computed from it.
ePixelTarget::ePixelTarget(eSurface* surface, const eRect& rect, ePoint2Generic<int> imageSize)
    : it_(surface), rect_(rect), mask_(surface->RGBAMask()), state_(MaskStateOf(mask_)),
      argbState_(MaskStateOf(kArgbMasks))
{
    const ePoint2Generic<int>& size = surface->DXSize();
    // Leaving here keeps ok_ false and the clipped size zero, so PutRow ignores every row.
    if (it_.Base() == nullptr || surface->Compressed() || rect.left < 0 || rect.top < 0)
        return;
    // The smallest of the three limits wins: a 60-wide image in a 60-wide rectangle at left 100 of
    // a 128-wide surface is cut to 28 columns. A rectangle starting beyond the surface comes out
    // as 0.
    width_ = std::max(0, std::min({rect.Width(), imageSize.x, size.x - rect.left}));
    height_ = std::max(0, std::min({rect.Height(), imageSize.y, size.y - rect.top}));
    ok_ = it_.PixelDepth() == 4 || it_.PixelDepth() == 2;
}

void ePixelTarget::PutRow(int y, const uint32_t* texels)
{
    if (!ok_ || y < 0 || y >= height_)
        return;
    uint8_t* row = it_.Base() + size_t(rect_.top + y) * size_t(it_.LinePitch()) + size_t(rect_.left) * size_t(it_.PixelDepth());
    if (it_.PixelDepth() == 4) {
        // Four-byte surfaces take the texel words unchanged; only two-byte ones go through the
        // masks.
        std::memcpy(row, texels, size_t(width_) * 4);
        return;
    }
    for (int x = 0; x < width_; ++x) {
        // In a 5-6-5 layout opaque red, 0xFFFF0000, becomes 0xF800.
        const auto v = static_cast<uint16_t>(TranslateChannels(texels[x], kArgbMasks, argbState_, mask_, state_));
        std::memcpy(row + size_t(x) * 2, &v, 2);
    }
}

void PutTexels(eSurface* surface, const eRect& rect, ePoint2Generic<int> size, const uint32_t* texels)
{
    ePixelTarget out(surface, rect, size);
    // The step between rows is the full image width, not the clipped one, so columns cut off on
    // the right are skipped. Rows below the clipped height are dropped by PutRow.
    for (int y = 0; y < size.y; ++y)
        out.PutRow(y, texels + size_t(y) * size_t(size.x));
}

bool eByteReader::Refill(void* destination, size_t n)
{
    // Tested before anything is copied, so a failed read leaves both the buffer and the stream
    // where they were.
    if (Left() < n)
        return false;
    auto* out = static_cast<uint8_t*>(destination);
    const size_t kept = end_ - pos_;
    // The bytes still buffered come before those in the stream and must go out first. With 10
    // buffered and 100 wanted, 10 are copied here and 90 remain to be fetched.
    std::memcpy(out, buffer_ + pos_, kept);
    out += kept;
    n -= kept;
    pos_ = end_ = 0;
    // A remainder of at least a whole buffer is read straight into the destination, leaving the
    // buffer empty.
    if (n >= sizeof buffer_) {
        stream_.Read(out, int(n));
        return true;
    }
    // The check at the top guarantees that the stream still holds the n bytes wanted, and n is
    // below the buffer size here, so fill is at least n.
    const size_t fill = std::min(sizeof buffer_, size_t(stream_.Left()));
    stream_.Read(buffer_, int(fill));
    end_ = fill;
    std::memcpy(out, buffer_, n);
    pos_ = n;
    return true;
}

bool ReadTexels(eSurface* source, const eRect& rect, std::vector<uint32_t>* texels)
{
    const int w = std::max(0, rect.Width()), h = std::max(0, rect.Height());
    // Sized and zeroed before the surface is opened, so even on failure the caller has a full set
    // of zero texels.
    texels->assign(size_t(w) * size_t(h), 0);
    eSurfaceIterator it(source);
    if (it.Base() == nullptr)
        return false;
    const eRGBAMask& mask = source->RGBAMask();
    const eRGBAMaskState state = MaskStateOf(mask), argb = MaskStateOf(kArgbMasks);
    for (int y = 0; y < h; ++y) {
        it(rect.left, rect.top + y);
        uint32_t* row = texels->data() + size_t(y) * size_t(w);
        for (int x = 0; x < w; ++x, ++it)
            row[x] = it.PixelDepth() == 4 ? *it : TranslateChannels(*it, mask, state, kArgbMasks, argb);
    }
    return true;
}

std::vector<uint8_t> ReadWhole(xIo::eStream& stream, size_t limit)
{
    std::vector<uint8_t> bytes;
    // An empty stream also gives an empty result, which callers cannot tell from one over the
    // limit.
    if (stream.Size() <= 0 || size_t(stream.Size()) > limit)
        return bytes;
    stream.Seek(0, xIo::eSeekBegin);
    bytes.resize(size_t(stream.Size()));
    stream.Read(bytes.data(), stream.Size());
    return bytes;
}

eSurface* ReadBackBuffer()
{
    IDirect3DSurface9* back = nullptr;
    if (dev == nullptr || FAILED(dev->Device()->GetBackBuffer(0, 0, &back)))
        return nullptr;
    D3DSURFACE_DESC desc;
    back->GetDesc(&desc);
    // GetRenderTargetData needs a destination of the same size and format as the back buffer, so
    // the copy takes its size from the description.
    auto* copy = new eSurface({int(desc.Width), int(desc.Height)}, {ST_IMAGE, SF_ALPHA});
    const bool read = !FAILED(dev->Device()->GetRenderTargetData(back, copy->Surface()));
    // GetBackBuffer added a reference, which is given up here whether or not the read succeeded.
    back->Release();
    if (!read) {
        copy->Release();
        return nullptr;
    }
    return copy;
}

void WriteRows(xIo::eStream& out, eSurface* source, const eRect& rect, const eStoreProcessor& processor,
               bool topFirst, int padTo, uint8_t padByte)
{
    const int bytes = processor.PixelSize();
    const int width = std::max(0, rect.Width());
    const size_t rowBytes = size_t(width) * size_t(bytes);
    // Rounded up to the next multiple: 5 pixels of 3 bytes are 15 bytes, padded to 16 when padTo
    // is 4. A padTo of 0 or 1 means no padding.
    const size_t padded = padTo > 1 ? (rowBytes + size_t(padTo) - 1) / size_t(padTo) * size_t(padTo) : rowBytes;
    // One buffer serves all rows. Pixels overwrite only its first rowBytes bytes, so the padding
    // set here goes out with each row.
    std::vector<uint8_t> row(padded, padByte);
    eSurfaceIterator it(source);
    if (it.Base() == nullptr)
        return;
    const bool convert = (processor.Flags() & eStoreProcessor::kConvert) != 0;
    for (int i = 0; i < rect.Height(); ++i) {
        const int y = topFirst ? rect.top + i : rect.bottom - 1 - i;
        it(rect.left, y);
        for (int x = 0; x < width; ++x, ++it) {
            const uint32_t p = convert ? processor.Convert(*it) : *it;
            // Copying the first bytes of the word takes its low bytes because the platform is
            // little-endian.
            std::memcpy(row.data() + size_t(x) * size_t(bytes), &p, size_t(bytes));
        }
        out.Write(row.data(), int(padded));
    }
}

bool Refuse(const xDebug::eWhere& where, const string& text)
{
    // The constant answer lets a decoder report and fail in one return statement.
    xDebug::Warning(0, where, text);
    return false;
}

}  // namespace xRender::xBitmap::xInternal
